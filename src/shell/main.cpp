// SPDX-License-Identifier: GPL-3.0-or-later
// The orvanto program: the splash first, then the main window and the parameter window.
#include <QApplication>

#include "shell/Aplicacion.h"
#include "shell/Presentacion.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    PreparaAplicacion(app);
    const TAplicacion ventanas;
    ventanas.Presentacion()->show();
    return app.exec();
}
