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
#include "idioma/Idioma.h"

namespace {
constexpr int SalidaFallo = 3;

// Standard error carries the program's own messages only; Qt's warnings about the
// environment (no runtime folder, no display) are not the user's business here. A fatal one
// (no platform plugin: too few files may be opened, say) ends the run like any other failure
// instead of aborting it.
void SoloErroresGraves(QtMsgType tipo, const QMessageLogContext&, const QString& texto) {
    if (tipo == QtCriticalMsg || tipo == QtFatalMsg) std::fprintf(stderr, "%s\n", qPrintable(texto));
    if (tipo == QtFatalMsg) {
        // no catalogue yet: the two texts as they are
        std::fputs(IdiomaDelSistema() == EIdioma::Espanol ? "No se puede arrancar el sistema de dibujo: no se ha escrito nada\n"
                                                          : "Cannot start the drawing system: nothing was written\n",
                   stderr);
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
    // A reader that goes away (`orvanto-cli --dxf - | head`) ends the program quietly, as it
    // ends the other tools of a pipeline; files are never written through a pipe's signal. A
    // file-size limit is a write error with its message.
    std::signal(SIGPIPE, SIG_DFL);
    std::signal(SIGXFSZ, SIG_IGN);
    // The wall tools draw nothing: it runs without the drawing system and its plugins.
    const bool dibuja = !(argc > 1 && (std::strcmp(argv[1], "--pared") == 0 || std::strcmp(argv[1], "--clavo") == 0 ||
                                       std::strcmp(argv[1], "--brujula") == 0));
    try {
        std::optional<QGuiApplication> app;
        if (dibuja) app.emplace(argc, argv);
        // Help and messages in the system's language; the lines that scripts read never change.
        // Qt's own catalogue is for its dialogs, which the command line never shows.
        if (app)
            InstalaIdioma(*app, IdiomaDelSistema(), false);
        else
            CargaIdioma(IdiomaDelSistema());
        // Qt sets the locale from the environment; numbers are formatted without it anyway.
        std::setlocale(LC_NUMERIC, "C");
        return EjecutaOrden(argc, argv);
    } catch (const std::bad_alloc&) {
        // fixed texts: nothing more can be asked of the memory
        std::fputs(IdiomaInstalado() == EIdioma::Espanol ? "No hay memoria suficiente: no se ha escrito nada más\n"
                                                          : "Not enough memory: nothing more was written\n",
                   stderr);
        return SalidaFallo;
    }
}
