// SPDX-License-Identifier: GPL-3.0-or-later
#include <QGuiApplication>

#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <optional>

#include "cli/Orden.h"

namespace {
constexpr int SalidaFallo = 3;

// Standard error carries the program's own messages only; Qt's warnings about the
// environment (no runtime folder, no display) are not the user's business here. A fatal one
// (no platform plugin: too few files may be opened, say) ends the run like any other failure
// instead of aborting it.
void SoloErroresGraves(QtMsgType tipo, const QMessageLogContext&, const QString& texto) {
    if (tipo == QtCriticalMsg || tipo == QtFatalMsg) std::fprintf(stderr, "%s\n", qPrintable(texto));
    if (tipo == QtFatalMsg) {
        std::fprintf(stderr, "Cannot start the drawing system: nothing was written\n");
        std::fflush(stderr);
        std::_Exit(SalidaFallo);
    }
}
}  // namespace

int main(int argc, char** argv) {
    qInstallMessageHandler(SoloErroresGraves);
    // The command line never opens a window, whatever platform the environment names: one
    // without a display would abort the program.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // A reader that goes away is a write error with its message, not a silent death; so is a
    // file-size limit.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
    // The wall tool draws nothing: it runs without the drawing system and its plugins.
    const bool dibuja = !(argc > 1 && std::strcmp(argv[1], "--pared") == 0);
    try {
        std::optional<QGuiApplication> app;
        if (dibuja) app.emplace(argc, argv);
        // Qt sets the locale from the environment; numbers are formatted without it anyway.
        std::setlocale(LC_NUMERIC, "C");
        return EjecutaOrden(argc, argv);
    } catch (const std::bad_alloc&) {
        std::fprintf(stderr, "Not enough memory: nothing more was written\n");
        return SalidaFallo;
    }
}
