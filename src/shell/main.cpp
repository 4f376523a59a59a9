// SPDX-License-Identifier: GPL-3.0-or-later
// The orvanto program: the splash first, then the main window and the parameter window.
#include <QApplication>

#include "shell/Aplicacion.h"
#include "shell/Presentacion.h"

int main(int argc, char* argv[]) {
    // --help and --version answer on the terminal, with or without a display.
    if (const int estado = RespondeOpciones(argc, argv); estado >= 0) return estado;
    QApplication app(argc, argv);
    PreparaAplicacion(app);
    const TAplicacion ventanas;
    ventanas.Presentacion()->show();
    return app.exec();
}
