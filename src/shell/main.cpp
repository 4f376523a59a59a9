// SPDX-License-Identifier: GPL-3.0-or-later
// The orvanto program: the splash first, then the main window and the parameter window.
#include <QApplication>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <pthread.h>

#include "data/ErrorSistema.h"
#include "data/FicheroSol.h"
#include "shell/Aplicacion.h"
#include "shell/Presentacion.h"
#include "toolcalc/Zonas.h"

namespace {
// The program draws in its one thread, but a display connection reads its events in a thread
// of its own: where none may start (a thread limit), the window would never appear and the
// program would wait for ever. The errno of a thread that could not start, or 0.
int SinHilos() {
    const char* plataforma = std::getenv("QT_QPA_PLATFORM");
    if (plataforma && (std::strcmp(plataforma, "offscreen") == 0 || std::strcmp(plataforma, "minimal") == 0)) return 0;
    pthread_t hilo;
    const int err = ::pthread_create(&hilo, nullptr, [](void*) -> void* { return nullptr; }, nullptr);
    if (err == 0) ::pthread_join(hilo, nullptr);
    return err;
}
}  // namespace

int main(int argc, char* argv[]) {
    // --help and --version answer on the terminal, with or without a display.
    if (const int estado = RespondeOpciones(argc, argv); estado >= 0) return estado;
    if (const int err = SinHilos()) {
        std::fprintf(stderr, "No se puede abrir la ventana: el sistema no deja crear hilos (%s)\n",
                     TextoErrorSistema(err).c_str());
        return 3;
    }
    // A file-size limit is an error of the write that meets it, with its message.
    std::signal(SIGXFSZ, SIG_IGN);
    QApplication app(argc, argv);
    EstableceCompruebaZona(EsZonaConocida);
    PreparaAplicacion(app);
    const TAplicacion ventanas;
    ventanas.Presentacion()->show();
    return app.exec();
}
