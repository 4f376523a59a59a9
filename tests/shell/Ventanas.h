// SPDX-License-Identifier: GPL-3.0-or-later
// What the window tests share: every window of the program created as at start with the
// messages it would show collected instead, and a hand for the modal windows it opens.
#pragma once

#include <QApplication>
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

inline std::string LeeTodo(const QString& ruta) {
    std::ifstream f(ruta.toStdString(), std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}
