// SPDX-License-Identifier: GPL-3.0-or-later
// Under a real window manager (tests/shell/gestor_ventanas.sh runs it under Xvfb and openbox):
// the wall tool opened from the main window's command, its note closed as a user closes it,
// the window manager left to hand the focus where it will. Exit status 0 when the tool is shown
// and on top of the main window, and the parameter window still open; 1 with the reason.
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QWindow>

#include <cstdio>
#include <unistd.h>

#include "Ventanas.h"
#include "shell/Dialogos.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    CreaVentanas();
    EstableceFuncionMensaje([](const std::string& t) { MuestraCajaMensaje(QString::fromStdString(t)); });
    MainForm->showMaximized();
    Caracteristicas->show();
    int estado = 1;
    const char* motivo = "the note never opened";
    QTimer::singleShot(1000, [] { MainForm->DeclinaClick(); });
    // The note: closed once the window manager has had it a moment, as the user's OK does;
    // then the window manager hands the focus where it will.
    int vueltas = 0;
    QTimer reloj;
    reloj.setInterval(100);
    QObject::connect(&reloj, &QTimer::timeout, [&] {
        ++vueltas;
        auto* caja = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (*motivo != '\0' && caja && vueltas > 10) {
            motivo = "";
            vueltas = 0;
            caja->accept();
            return;
        }
        if ((*motivo == '\0' && vueltas > 20) || vueltas > 300) {
            reloj.stop();
            if (*motivo == '\0') {
                if (!frm_pared->isVisible())
                    motivo = "the tool was hidden when its note closed";
                else if (!(frm_pared->windowFlags() & Qt::WindowStaysOnTopHint))
                    motivo = "the tool may sink under the main window";
                else if (!Caracteristicas->isVisible())
                    motivo = "the parameter window went";
                else
                    estado = 0;
            }
            if (estado != 0) std::fprintf(stderr, "%s\n", motivo);
            DestruyeVentanas();
            QApplication::exit(estado);
        }
    });
    reloj.start();
    const int r = app.exec();
    // The X server's libraries keep caches to the end: leave without the exit handlers, so that
    // a leak check of the sanitizer runs weighs the program's windows only (gone above).
    std::fflush(nullptr);
    ::_exit(r);
}
