// SPDX-License-Identifier: GPL-3.0-or-later
#include <QGuiApplication>

#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>

#include "cli/Orden.h"
#include "idioma/Idioma.h"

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
    // A reader that goes away (`orvanto-cli --dxf - | head`) ends the program quietly, as it
    // ends the other tools of a pipeline; files are never written through a pipe's signal.
    std::signal(SIGPIPE, SIG_DFL);
    QGuiApplication app(argc, argv);
    // Help and messages in the system's language; the lines that scripts read never change.
    InstalaIdioma(app, IdiomaDelSistema());
    // Qt sets the locale from the environment; numbers are formatted without it anyway.
    std::setlocale(LC_NUMERIC, "C");
    return EjecutaOrden(argc, argv);
}
