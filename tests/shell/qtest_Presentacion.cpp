// SPDX-License-Identifier: GPL-3.0-or-later
// The splash and the start-up sequence, through the timer handlers (no real waiting).
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <cstring>
#include <string>
#include <vector>

#include "components/PanelDegradado.h"
#include "data/Diseno.h"
#include "data/FicheroSol.h"
#include "data/Mensajes.h"
#include "windows/VentanaParametros.h"
#include "drawing/Dibujo.h"
#include "shell/Aplicacion.h"
#include "shell/VentanaPrincipal.h"
#include "shell/Presentacion.h"
#include "shell/Ventanas.h"

class PruebaPresentacion : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void ventanaDePresentacion();
    void activacionMuestraElFicheroYArrancaLosRelojes();
    void primerSegundoMuestraLaPrincipalInhabilitada();
    void sinArgumentosMuestraLosParametros();
    void conFicheroLoDibuja();
    void soloCuentaElPrimerArgumento();
    void ficheroIlegibleNoCalculaNiDibuja();
    void salirCierraElPrograma();
    void cerrarLaPrincipalCierraLaPresentacion();

private:
    // A design saved by the program, with its own place and author.
    QString GuardaDiseno(const QString& nombre);
    std::vector<std::string> mensajes;
    bool cerrada = false;
    QTemporaryDir carpeta;
};

void PruebaPresentacion::init() {
    CreaVentanasRecogiendo(mensajes);
    cerrada = false;
    carga->AlCerrar = [this] { cerrada = true; };
    carga->EstableceArgumentos({});
}

void PruebaPresentacion::cleanup() {
    DestruyeVentanasRecogidas();
}

QString PruebaPresentacion::GuardaDiseno(const QString& nombre) {
    Caracteristicas->EdLugar->setText(QStringLiteral("Zaragoza"));
    Caracteristicas->EdFecha->setText(QStringLiteral("junio"));
    Caracteristicas->EdAutor->setText(QStringLiteral("Luis"));
    Caracteristicas->EdComentario->setText(QStringLiteral("plaza"));
    Caracteristicas->EdLatitudUni->setText(QStringLiteral("41"));
    Caracteristicas->EdDeclinacionUni->setText(QStringLiteral("12"));
    Caracteristicas->BitBtn4Click();
    const QString ruta = carpeta.filePath(nombre);
    GrabaFicheroSol(ruta.toStdString(), Documento());
    // back to a fresh start
    Caracteristicas->EscribeParametros(TParametrosReloj{});
    MainForm->PonDiseno(TDiseno{});
    return ruta;
}

void PruebaPresentacion::ventanaDePresentacion() {
    QCOMPARE(carga->size(), QSize(395, 264));
    QVERIFY(carga->windowFlags() & Qt::WindowStaysOnTopHint);
    QVERIFY(!(carga->windowFlags() & Qt::WindowCloseButtonHint));
    QCOMPARE(carga->Label1->text(), QStringLiteral("ORVANTO v1.2"));
    QCOMPARE(carga->Label2->text(), QStringLiteral("ORVANTO"));
    QCOMPARE(carga->Label2->pos(), carga->Label1->pos() - QPoint(3, 3));
    QCOMPARE(carga->Label4->text(), QStringLiteral("v1.2"));
    QCOMPARE(carga->Label3->text(), QStringLiteral("Fichero a Abrir:"));
    QVERIFY(!carga->Label3->isEnabled());
    QVERIFY(!carga->Edit1->isEnabled());
    QCOMPARE(carga->Button1->text(), QStringLiteral("Empieza!"));
    QVERIFY(!carga->Button1->isEnabled());
    QVERIFY(carga->Button1->isHidden());
    QCOMPARE(carga->Button2->text(), QStringLiteral("&Salir"));
    QCOMPARE(carga->Panel1->size(), QSize(345, 3));
    QVERIFY(!carga->Image2->pixmap().isNull());
    QCOMPARE(carga->Image1->pixmap().size(), QSize(32, 32));
    // nothing runs before the splash is shown
    QVERIFY(!carga->Timer1->isActive());
    QVERIFY(!carga->Timer2->isActive());
    for (QWidget* w : {static_cast<QWidget*>(Caracteristicas), static_cast<QWidget*>(MainForm),
                       static_cast<QWidget*>(frm_pared), static_cast<QWidget*>(frm_Tiempo), VentanaMapa})
        QVERIFY(!w->isVisible());
}

void PruebaPresentacion::activacionMuestraElFicheroYArrancaLosRelojes() {
    carga->EstableceArgumentos({QStringLiteral("/tmp/uno.sol")});
    carga->show();
    QVERIFY(carga->Label3->isEnabled());
    QCOMPARE(carga->Edit1->text(), QStringLiteral("/tmp/uno.sol"));
    QVERIFY(carga->Timer1->isActive());
    QCOMPARE(carga->Timer1->interval(), 1000);
    QVERIFY(carga->Timer2->isActive());
    QCOMPARE(carga->Timer2->interval(), 2000);
    // a later activation leaves the timers running as they were
    carga->Timer2->stop();
    carga->FormActivate();
    QVERIFY(!carga->Timer2->isActive());
    carga->hide();
}

void PruebaPresentacion::primerSegundoMuestraLaPrincipalInhabilitada() {
    carga->show();
    carga->Timer1Timer();
    QVERIFY(MainForm->isVisible());
    QVERIFY(MainForm->windowState() & Qt::WindowMaximized);
    QVERIFY(!MainForm->isEnabled());
    QVERIFY(!carga->Timer1->isActive());
    QVERIFY(carga->Button1->isEnabled());
    QVERIFY(carga->isVisible());
    QVERIFY(MainForm->grad1->isVisible());
}

void PruebaPresentacion::sinArgumentosMuestraLosParametros() {
    carga->show();
    carga->Timer1Timer();
    carga->Timer2Timer();
    QVERIFY(!carga->Timer2->isActive());
    QVERIFY(MainForm->isEnabled());
    QVERIFY(Caracteristicas->isVisible());
    QVERIFY(!Caracteristicas->isModal());
    QVERIFY(!carga->isVisible());
    QCOMPARE(Caracteristicas->EdLatitudUni->text(), QStringLiteral("45"));
    QVERIFY(mensajes.empty());
}

void PruebaPresentacion::conFicheroLoDibuja() {
    const QString ruta = GuardaDiseno(QStringLiteral("zaragoza.sol"));
    carga->EstableceArgumentos({ruta});
    carga->show();
    QCOMPARE(carga->Edit1->text(), ruta);
    carga->Timer1Timer();
    carga->Button1Click();
    QVERIFY(mensajes.empty());
    QVERIFY(!carga->isVisible());
    QVERIFY(MainForm->isEnabled());
    QVERIFY(!Caracteristicas->isVisible());
    QVERIFY(MainForm->grad1->isHidden());
    QVERIFY(!MainForm->Image1->Imagen().isNull());
    const QStringList paneles{QStringLiteral("Zaragoza"), QStringLiteral("junio"), QStringLiteral("Luis"), QStringLiteral("Lat: 41.40º N"),
                              QStringLiteral("Lon: 7.66º W"), QStringLiteral("Dec: 12.0º E"), QStringLiteral("plaza")};
    for (int i = 0; i < 7; ++i) QCOMPARE(MainForm->TextoPanel(i), paneles[i]);
    QVERIFY(MainForm->SaveItem->isEnabled());
    QVERIFY(!Caracteristicas->EdEstilar->text().isEmpty());
}

void PruebaPresentacion::soloCuentaElPrimerArgumento() {
    const QString ruta = GuardaDiseno(QStringLiteral("primero.sol"));
    carga->EstableceArgumentos({ruta, carpeta.filePath(QStringLiteral("segundo.sol")), QStringLiteral("--otro")});
    carga->show();
    QCOMPARE(carga->Edit1->text(), ruta);
    carga->Timer1Timer();
    carga->Timer2Timer();
    QVERIFY(mensajes.empty());
    QCOMPARE(MainForm->TextoPanel(0), QStringLiteral("Zaragoza"));
}

void PruebaPresentacion::ficheroIlegibleNoCalculaNiDibuja() {
    const QString ruta = carpeta.filePath(QStringLiteral("no-existe.sol"));
    carga->EstableceArgumentos({ruta});
    carga->show();
    carga->Timer1Timer();
    carga->Timer2Timer();
    QCOMPARE(mensajes.size(), std::size_t(1));
    QVERIFY(mensajes[0].find(ruta.toStdString()) != std::string::npos);
    QVERIFY(!carga->isVisible());
    QVERIFY(MainForm->isEnabled());
    QVERIFY(!Caracteristicas->isVisible());
    QVERIFY(MainForm->grad1->isVisible());
    QVERIFY(Caracteristicas->EdEstilar->text().isEmpty());
    const double latitud = Documento().reloj.Latitud;
    QCOMPARE(latitud, 0.0);
    QVERIFY(!MainForm->SaveItem->isEnabled());
}

void PruebaPresentacion::salirCierraElPrograma() {
    carga->show();
    carga->Button2->click();
    QVERIFY(cerrada);
    QVERIFY(!carga->isVisible());
    QVERIFY(!carga->Timer1->isActive());
    QVERIFY(!carga->Timer2->isActive());
    QVERIFY(!MainForm->isVisible());
}

void PruebaPresentacion::cerrarLaPrincipalCierraLaPresentacion() {
    carga->show();
    carga->Timer1Timer();
    carga->Timer2Timer();
    QVERIFY(!carga->isVisible());
    MainForm->close();  // the caption bar's close
    QVERIFY(cerrada);
}

QTEST_MAIN(PruebaPresentacion)
#include "qtest_Presentacion.moc"
