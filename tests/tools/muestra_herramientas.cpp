// Shows one side tool on the display, for screenshots under Xvfb:
//   tools_muestra pared|pared-tarde|calendario|tiempo|mapa|mapa-madrid|programa [seconds]
// "programa" opens the map from the program's own parameter window, chooses Madrid and
// accepts, leaving the parameter window with the map's place.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "data/Datos.h"
#include "windows/Unit1.h"
#include "shell/Aplicacion.h"
#include "formulas/formulas.h"
#include "tools/Mapa.h"
#include "tools/pared.h"
#include "tools/tiempo.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const char* que = argc > 1 ? argv[1] : "mapa-madrid";
    const int segundos = argc > 2 ? std::atoi(argv[2]) : 4;
    Datos.Latitud = GradosARad(40.0);
    Datos.Longitud = -3.7;

    QWidget* w = nullptr;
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
    if (std::strncmp(que, "pared", 5) == 0 || std::strcmp(que, "calendario") == 0) {
        auto* p = new Tfrm_pared;
        p->btn_calculaClick();
        p->hora->setValue(16);
        p->minuto->setValue(0);
        p->t_mu->setText("80");
        p->t_calculaClick();
        if (std::strcmp(que, "pared-tarde") == 0) p->paginas->setCurrentWidget(p->Tarde);
        if (std::strcmp(que, "calendario") == 0) p->diaDblClick();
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
