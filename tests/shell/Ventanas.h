// SPDX-License-Identifier: GPL-3.0-or-later
// What the window tests share: every window of the program created as at start with the
// messages it would show collected instead, and a hand for the modal windows it opens.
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

#include "data/Datos.h"
#include "data/Mensajes.h"
#include "shell/Aplicacion.h"

// A fresh record and fresh windows; every message shown lands in `mensajes` instead.
inline void CreaVentanasRecogiendo(std::vector<std::string>& mensajes) {
    ReiniciaDatos();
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
