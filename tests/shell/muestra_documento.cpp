// SPDX-License-Identifier: GPL-3.0-or-later
// Puts the main window in one of the states of a guarded design, for a screenshot under Xvfb
// (not a test): shell_muestra_documento pregunta|deshacer|recientes|zoom|previa|sombra|pared [seconds]
#include <QApplication>
#include <QCheckBox>
#include <QDateTime>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdlib>

#include "shell/Aplicacion.h"
#include "Ventanas.h"
#include "shell/Presentacion.h"
#include "shell/VentanaPrincipal.h"
#include "tools/VentanaPared.h"
#include "tools/VentanaSombra.h"
#include <QDateEdit>
#include "windows/VentanaParametros.h"

namespace {
void AbreMenu(QMenu* menu) {
    const QRect r = MainForm->menuBar()->actionGeometry(menu->menuAction());
    menu->popup(MainForm->menuBar()->mapToGlobal(r.bottomLeft()));
}
}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QString que = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("pregunta");
    const int segundos = argc > 2 ? std::atoi(argv[2]) : 6;
    // the recent list of this picture only
    QTemporaryDir carpeta;
    qputenv("XDG_CONFIG_HOME", carpeta.filePath(QStringLiteral("config")).toLocal8Bit());
    PreparaAplicacion(app);
    CreaVentanas();
    MainForm->showMaximized();
    auto* p = Caracteristicas;
    QTimer::singleShot(600, [&] {
        if (que == QStringLiteral("previa")) {
            // a bare start: the first design previewed while the window is open
            MainForm->ColocaParametros();
            p->show();
            p->EdDeclinacionUni->setText(QStringLiteral("23"));
            p->EdDeclinacionDec->setText(QStringLiteral("5"));
            p->WD->setChecked(true);
            return;
        }
        if (que == QStringLiteral("sombra") || que == QStringLiteral("pared")) {
            p->S->setChecked(true);
            p->EdLatitudUni->setText(QStringLiteral("33"));
            p->EdLatitudDec->setText(QStringLiteral("87"));
            p->E->setChecked(true);
            p->EdLongitudUni->setText(QStringLiteral("151"));
            p->EdLongitudDec->setText(QStringLiteral("21"));
            p->PonZona("Australia/Sydney");
            p->BitBtn1Click();
            if (que == QStringLiteral("pared")) {
                auto* pared = static_cast<Tfrm_pared*>(frm_pared);
                pared->fecha->setDate(QDate(2026, 1, 15));
                pared->show();
                pared->move(MainForm->geometry().right() - pared->width() - 40, 120);
                return;
            }
            frm_Sombra->Reloj = [] {
                return static_cast<double>(QDateTime(QDate(2026, 1, 15), QTime(0, 0), Qt::UTC).toSecsSinceEpoch());
            };
            MainForm->Sombra1Click();
            frm_Sombra->move(MainForm->geometry().right() - frm_Sombra->width() - 40, 120);
            return;
        }
        p->EdLugar->setText(QStringLiteral("Madrid"));
        p->EdDeclinacionUni->setText(QStringLiteral("23"));
        p->EdDeclinacionDec->setText(QStringLiteral("5"));
        p->WD->setChecked(true);
        p->BitBtn1Click();
        if (que == QStringLiteral("pregunta")) {
            MainForm->close();
        } else if (que == QStringLiteral("deshacer")) {
            MainForm->GuardaFichero(carpeta.filePath(QStringLiteral("madrid.sol")));
            p->EdLatitudUni->setText(QStringLiteral("52"));
            p->BitBtn1Click();
            p->EdDeclinacionUni->setText(QStringLiteral("40"));
            p->BitBtn1Click();
            MainForm->Deshacer1->trigger();
            AbreMenu(MainForm->EditMenu);
        } else if (que == QStringLiteral("recientes")) {
            for (const char* n : {"patio.sol", "iglesia.sol", "plaza_mayor.sol", "madrid.sol"})
                MainForm->GuardaFichero(carpeta.filePath(QString::fromLatin1(n)));
            AbreMenu(MainForm->FileMenu);
        } else if (que == QStringLiteral("zoom")) {
            MainForm->Image1->CambiaZoom(6.0, QPointF(MainForm->Image1->width() / 2.0, 40));
        }
    });
    QTimer::singleShot(segundos * 1000, [] { std::exit(0); });
    return app.exec();
}
