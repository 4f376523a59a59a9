// SPDX-License-Identifier: GPL-3.0-or-later
// Shows one side tool on the display, for screenshots under Xvfb:
//   tools_muestra pared|pared-manana|tiempo|mapa|mapa-madrid|programa|adelanto|mundo [seconds]
// "adelanto" is the parameter window's clock page with Australia/Sydney chosen; "mundo" the
// map window's world view with Sydney found by the search box and chosen.
// "programa" opens the map from the program's own parameter window, chooses Madrid and
// accepts, leaving the parameter window with the map's place.
#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QDateEdit>
#include <QLineEdit>
#include <QSpinBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "windows/VentanaParametros.h"
#include "shell/Ventanas.h"
#include "formulas/formulas.h"
#include "windows/SelectorZona.h"
#include "tools/VentanaMapa.h"
#include "tools/VistaMundo.h"
#include "tools/VentanaPared.h"
#include "tools/VentanaEcuacionTiempo.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const char* que = argc > 1 ? argv[1] : "mapa-madrid";
    const int segundos = argc > 2 ? std::atoi(argv[2]) : 4;

    QWidget* w = nullptr;
    if (std::strcmp(que, "adelanto") == 0) {
        auto* v = new TCaracteristicas;
        v->CUADERNO1->setCurrentWidget(v->TabSheet1);
        v->EdZona->setCurrentIndex(v->EdZona->findText("Australia/Sydney"));
        v->EdZona->Elige();
        w = v;
    } else if (std::strcmp(que, "mundo") == 0) {
        auto* m = new Tmap;
        m->MuestraMundo(true);
        m->Mundo->EdBuscaCiudad->setText("syd");
        m->Mundo->ListaCiudades->setCurrentRow(0);
        m->Mundo->ListaCiudadesElige();
        w = m;
    }
    if (w) {
        w->move(20, 20);
        w->show();
        QTimer::singleShot(segundos * 1000, &app, &QApplication::quit);
        return app.exec();
    }
    if (std::strcmp(que, "programa") == 0) {
        PreparaAplicacion(app);
        CreaVentanas();
        Caracteristicas->move(20, 20);
        Caracteristicas->show();
        VentanaMapa->move(560, 20);
        QTimer::singleShot(300, [] { Caracteristicas->SpeedButton1Click(); });
        QTimer::singleShot(800, [] {
            auto* m = static_cast<Tmap*>(VentanaMapa);
            m->ComboBox1->setCurrentIndex(7);
        });
        QTimer::singleShot(2500, [] { static_cast<Tmap*>(VentanaMapa)->BitBtn1Click(); });
        QTimer::singleShot(segundos * 1000, &app, &QApplication::quit);
        return app.exec();
    }
    if (std::strncmp(que, "pared", 5) == 0) {
        // A west wall of 35° measured on both sides of the October clock change, a night
        // observation refused, and the afternoon tab on the last one.
        auto* p = new Tfrm_pared;
        p->EdLatitud->setText("40.4168");
        p->EdLongitud->setText("-3.7038");
        p->paginas->setCurrentWidget(p->Tarde);
        const struct {
            int dia, hora, minuto, segundo;
            const char* mu;
        } obs[] = {{20, 17, 10, 0, "73.0635"}, {27, 16, 10, 0, "74.4579"}, {27, 3, 0, 30, "40"}, {27, 16, 10, 0, "74.5"}};
        for (const auto& o : obs) {
            p->fecha->setDate(QDate(2026, 10, o.dia));
            p->hora->setValue(o.hora);
            p->minuto->setValue(o.minuto);
            p->segundo->setValue(o.segundo);
            p->t_mu->setText(o.mu);
            p->btn_anadeClick();
        }
        p->t_calculaClick();
        if (std::strcmp(que, "pared-manana") == 0) {
            p->paginas->setCurrentWidget(p->Manana);
            p->fecha->setDate(QDate(2026, 6, 10));
            p->hora->setValue(9);
            p->minuto->setValue(0);
            p->p_mu->setText("121.2421");
            p->btn_calculaClick();
        }
        w = p;
    } else if (std::strcmp(que, "tiempo") == 0) {
        auto* t = new Tfrm_Tiempo;
        w = t;
        QTimer::singleShot(800, t, [t] { t->FormMouseMove(81, 100); });
    } else {
        auto* m = new Tmap;
        w = m;
        if (std::strcmp(que, "mapa-madrid") == 0)
            QTimer::singleShot(500, m, [m] { m->ComboBox1->setCurrentIndex(7); });
    }
    w->move(20, 20);
    w->show();
    QTimer::singleShot(segundos * 1000, &app, &QApplication::quit);
    return app.exec();
}
