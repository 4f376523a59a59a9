// SPDX-License-Identifier: GPL-3.0-or-later
// Shows one window of the program as a user meets it, in the language of the environment, for
// screenshots under Xvfb (not a test):
//   shell_muestra_ventanas presentacion|parametros1..4|principal|acerca|mapa|mundo|pared|
//                          pared-tarde|pared-clavo|pared-brujula|tiempo|sombra|ayuda|abrir|imprimir|mensaje
//                          [seconds]
#include <QApplication>
#include <QFileDialog>
#include <QMenu>
#include <QPrintDialog>
#include <QPrinter>
#include <QTabWidget>
#include <QTimer>

#include <cstdlib>
#include <cstring>
#include <string>

#include "data/Calculo.h"
#include "data/Datos.h"
#include "data/Mensajes.h"
#include "shell/About.h"
#include "Ventanas.h"
#include "shell/Aplicacion.h"
#include "shell/Ayuda.h"
#include "shell/Presentacion.h"
#include "shell/VentanaPrincipal.h"
#include "tools/VentanaMapa.h"
#include "tools/VentanaPared.h"
#include "tools/VentanaSombra.h"
#include "windows/VentanaParametros.h"

int main(int argc, char** argv) {
    const std::string que = argc > 1 ? argv[1] : "principal";
    const int segundos = argc > 2 ? std::atoi(argv[2]) : 4;
    // the splash would take the window's name for a design to open
    int uno = 1;
    QApplication app(uno, argv);
    PreparaAplicacion(app);
    QTimer::singleShot(segundos * 1000, &app, &QApplication::quit);
    CreaVentanas();
    // a dial drawn, as after OK
    auto dibuja = [] {
        Caracteristicas->CalculaReloj();
        Caracteristicas->ActualizaBarraEstado();
        MainForm->DibujaPantalla();
        MainForm->OcultaFondo();
    };
    auto muestra = [](QWidget* w) {
        w->move(20, 20);
        w->show();
        w->raise();
    };
    if (que == "presentacion") {
        carga->show();
    } else if (que == "analematico") {
        // The first page with an analemmatic dial computed: its captions and its idle rows.
        TParametrosReloj p = Caracteristicas->LeeParametros();
        p.EdTipo = 1;
        p.EdLatitudUni = "40";
        p.EdLatitudDec = "0";
        p.EdAnchura = "400";
        p.EdAltura = "300";
        Caracteristicas->EscribeParametros(p);
        Caracteristicas->CalculaReloj();
        muestra(Caracteristicas);
    } else if (que.rfind("parametros", 0) == 0) {
        Caracteristicas->CUADERNO1->setCurrentIndex(std::atoi(que.c_str() + 10) - 1);
        Caracteristicas->CalculaReloj();
        muestra(Caracteristicas);
    } else if (que == "principal") {
        MainForm->resize(1000, 700);
        muestra(MainForm);
        dibuja();
        QTimer::singleShot(500, [] { MainForm->FileMenu->popup(MainForm->mapToGlobal(QPoint(10, 25))); });
    } else if (que == "acerca") {
        muestra(AboutBox);
    } else if (que == "mapa" || que == "mundo") {
        auto* m = static_cast<Tmap*>(VentanaMapa);
        if (que == "mundo") m->MuestraMundo(true);
        muestra(m);
    } else if (que == "pared" || que == "pared-tarde" || que == "pared-clavo" || que == "pared-brujula") {
        const int pestana = que == "pared-tarde" ? 1 : que == "pared-clavo" ? 2 : que == "pared-brujula" ? 3 : 0;
        frm_pared->findChild<QTabWidget*>(QStringLiteral("paginas"))->setCurrentIndex(pestana);
        muestra(frm_pared);
    } else if (que == "tiempo") {
        muestra(frm_Tiempo);
    } else if (que == "sombra") {
        MainForm->resize(900, 600);
        muestra(MainForm);
        dibuja();
        frm_Sombra->move(940, 20);
        frm_Sombra->show();
    } else if (que == "ayuda") {
        MainForm->Contenido1Click();
        MainForm->VentanaAyuda->move(20, 20);
    } else if (que == "abrir") {
        muestra(MainForm);
        QTimer::singleShot(200, [] { MainForm->OpenItemClick(); });
    } else if (que == "imprimir") {
        muestra(MainForm);
        dibuja();
        QTimer::singleShot(200, [] { MainForm->Imprimir1Click(); });
    } else if (que == "mensaje") {
        muestra(MainForm);
        QTimer::singleShot(200, [] {
            TParametrosReloj p = Caracteristicas->LeeParametros();
            p.EdLongitudUni = "40";
            Caracteristicas->EscribeParametros(p);
            Caracteristicas->CalculaReloj();
        });
    }
    const int r = app.exec();
    std::_Exit(r);
}
