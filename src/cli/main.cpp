// SPDX-License-Identifier: GPL-3.0-or-later
#include <QGuiApplication>

#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>

#include "cli/Orden.h"

namespace {
// Standard error carries the program's own messages only; Qt's warnings about the
// environment (no runtime folder, no display) are not the user's business here.
void SoloErroresGraves(QtMsgType tipo, const QMessageLogContext&, const QString& texto) {
    if (tipo == QtCriticalMsg || tipo == QtFatalMsg) std::fprintf(stderr, "%s\n", qPrintable(texto));
}
}  // namespace

int main(int argc, char** argv) {
    qInstallMessageHandler(SoloErroresGraves);
    // The command line never opens a window, whatever platform the environment names: one
    // without a display would abort the program.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // A reader that goes away is a write error with its message, not a silent death.
    std::signal(SIGPIPE, SIG_IGN);
    QGuiApplication app(argc, argv);
    // Qt sets the locale from the environment; numbers are formatted without it anyway.
    std::setlocale(LC_NUMERIC, "C");
    return EjecutaOrden(argc, argv);
}
