// SPDX-License-Identifier: GPL-3.0-or-later
// The orvanto program: the splash first, then the main window and the parameter window.
#include <QApplication>

#include "data/FicheroSol.h"
#include "shell/Aplicacion.h"
#include "shell/Presentacion.h"
#include "toolcalc/Zonas.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    EstableceCompruebaZona(EsZonaConocida);
    PreparaAplicacion(app);
    CreaVentanas();
    carga->show();
    const int resultado = app.exec();
    DestruyeVentanas();
    return resultado;
}
