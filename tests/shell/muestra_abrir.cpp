// SPDX-License-Identifier: GPL-3.0-or-later
// Shows the main window with its open dialog, as the Abrir command opens it, for a
// screenshot under Xvfb (not a test): shell_muestra_abrir [seconds]
#include <QApplication>
#include <QTimer>

#include <cstdlib>

#include "shell/Ventanas.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const int segundos = argc > 1 ? std::atoi(argv[1]) : 6;
    PreparaAplicacion(app);
    CreaVentanas();
    MainForm->showMaximized();
    QTimer::singleShot(500, [] { MainForm->OpenItemClick(); });
    QTimer::singleShot(segundos * 1000, [] { std::exit(0); });
    return app.exec();
}
