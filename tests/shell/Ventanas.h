// SPDX-License-Identifier: GPL-3.0-or-later
// What the window tests share: every window of the program created as at start with the
// messages it would show collected instead, the windows and the main window's document by
// name, and a hand for the modal windows it opens.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>

#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "data/Diseno.h"
#include "data/Mensajes.h"
#include "shell/About.h"
#include "shell/Aplicacion.h"
#include "shell/Presentacion.h"
#include "shell/VentanaPrincipal.h"
#include "tools/VentanaEcuacionTiempo.h"
#include "tools/VentanaMapa.h"
#include "tools/VentanaPared.h"
#include "tools/VentanaSombra.h"
#include "windows/VentanaParametros.h"

// The program's windows of the running test, as the application object made them.
inline std::unique_ptr<TAplicacion> Programa;
inline Tcarga* carga = nullptr;
inline TCaracteristicas* Caracteristicas = nullptr;
inline TMainForm* MainForm = nullptr;
inline TAboutBox* AboutBox = nullptr;
inline QWidget* VentanaMapa = nullptr;
inline QWidget* frm_pared = nullptr;
inline QWidget* frm_Tiempo = nullptr;
inline Tfrm_Sombra* frm_Sombra = nullptr;

inline void CreaVentanas() {
    Programa = std::make_unique<TAplicacion>();
    carga = Programa->Presentacion();
    Caracteristicas = Programa->Parametros();
    MainForm = Programa->Principal();
    AboutBox = Programa->AcercaDe();
    VentanaMapa = Programa->Mapa();
    frm_pared = Programa->Pared();
    frm_Tiempo = Programa->Tiempo();
    frm_Sombra = Programa->Sombra();
}

inline void DestruyeVentanas() {
    Programa.reset();
    carga = nullptr;
    Caracteristicas = nullptr;
    MainForm = nullptr;
    AboutBox = nullptr;
    VentanaMapa = frm_pared = frm_Tiempo = nullptr;
    frm_Sombra = nullptr;
}

// The main window's current document.
inline const TDiseno& Documento() { return MainForm->Diseno(); }

// Fresh windows, with a fresh document; every message shown lands in `mensajes` instead.
inline void CreaVentanasRecogiendo(std::vector<std::string>& mensajes) {
    mensajes.clear();
    EstableceFuncionMensaje([&mensajes](const std::string& t) { mensajes.push_back(t); });
    CreaVentanas();
}

inline void DestruyeVentanasRecogidas() {
    DestruyeVentanas();
    EstableceFuncionMensaje({});
}

// Runs `accion` on the next modal window that opens, from inside its own event loop.
inline void AlAbrirseModal(std::function<void(QWidget*)> accion) {
    auto* reloj = new QTimer;
    reloj->setInterval(10);
    auto intentos = std::make_shared<int>(0);
    QObject::connect(reloj, &QTimer::timeout, [reloj, accion, intentos] {
        QWidget* w = QApplication::activeModalWidget();
        if (!w && ++*intentos < 500) return;
        reloj->stop();
        reloj->deleteLater();
        if (w) accion(w);
    });
    reloj->start();
}

// Answers the main window's question about unsaved changes with `boton`, then runs `despues`
// on the modal window that opens next (when given). `vista` counts the questions seen.
inline void ContestaPregunta(QMessageBox::StandardButton boton, std::function<void(QWidget*)> despues = {},
                             int* vista = nullptr) {
    AlAbrirseModal([boton, despues, vista](QWidget* w) {
        auto* caja = qobject_cast<QMessageBox*>(w);
        if (!caja || caja->objectName() != QStringLiteral("PreguntaGuardar")) {
            // not the question: closed, so that the test fails instead of waiting
            if (auto* d = qobject_cast<QDialog*>(w)) d->reject();
            else w->hide();
            return;
        }
        if (vista) ++*vista;
        if (despues) AlAbrirseModal(despues);
        if (boton == QMessageBox::Escape) {
            QKeyEvent tecla(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(caja, &tecla);
        } else if (QAbstractButton* b = caja->button(boton)) {
            b->click();
        } else {
            caja->reject();
        }
    });
}

inline std::string LeeTodo(const QString& ruta) {
    std::ifstream f(ruta.toStdString(), std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}
