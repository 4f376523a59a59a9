// SPDX-License-Identifier: GPL-3.0-or-later
// A refused design is told once: the input's own message, and nothing after it from the
// drawing, whether it is the first OK of a session, the OK after opening a damaged file or
// the start with a damaged file.
#include <QApplication>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "components/PanelDegradado.h"
#include "data/Calculo.h"
#include "data/Diseno.h"
#include "data/Mensajes.h"
#include "windows/VentanaParametros.h"
#include "drawing/Dibujo.h"
#include "shell/Aplicacion.h"
#include "shell/VentanaPrincipal.h"
#include "shell/Presentacion.h"
#include "shell/Ventanas.h"

namespace {
bool ContieneNoValidos(const std::vector<std::string>& m) {
    for (const std::string& t : m)
        if (t.rfind(MensajeDibujo::DatosNoValidos, 0) == 0) return true;
    return false;
}
}  // namespace

class PruebaRechazos : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void primerOKRechazado();
    void okTrasAbrirUnFicheroDanado();
    void arranqueConUnFicheroDanado();
    void rechazoTrasUnRelojLoVuelveADibujar();

private:
    QString Danado();
    std::vector<std::string> mensajes;
    QTemporaryDir carpeta;
};

void PruebaRechazos::init() {
    CreaVentanasRecogiendo(mensajes);
    MainForm->show();
    QVERIFY(QTest::qWaitForWindowExposed(MainForm));
}

void PruebaRechazos::cleanup() {
    DestruyeVentanasRecogidas();
}

// 504 bytes that are no design: every double is not a number, every text garbage.
QString PruebaRechazos::Danado() {
    const QString ruta = carpeta.filePath(QStringLiteral("danado.sol"));
    std::ofstream f(ruta.toStdString(), std::ios::binary);
    f << std::string(504, '\xff');
    return ruta;
}

void PruebaRechazos::primerOKRechazado() {
    Caracteristicas->EdLatitudUni->setText(QStringLiteral("81"));
    Caracteristicas->BitBtn1Click();
    QCOMPARE(mensajes, std::vector<std::string>{Mensaje::Latitud});
    QVERIFY(MainForm->Image1->Imagen().isNull());
    QVERIFY(!MainForm->grad1->isHidden());
    QVERIFY(MainForm->Panel1->isHidden());
}

void PruebaRechazos::okTrasAbrirUnFicheroDanado() {
    AlAbrirseModal([](QWidget*) { Caracteristicas->BitBtn1Click(); });
    QVERIFY(MainForm->AbreFichero(Danado()));
    QCOMPARE(mensajes.size(), std::size_t(1));
    QVERIFY2(!ContieneNoValidos(mensajes), mensajes[0].c_str());
    QVERIFY(MainForm->Image1->Imagen().isNull());
}

void PruebaRechazos::arranqueConUnFicheroDanado() {
    carga->EstableceArgumentos({Danado()});
    carga->show();
    carga->Timer1Timer();
    carga->Timer2Timer();
    QCOMPARE(mensajes.size(), std::size_t(1));
    QVERIFY2(!ContieneNoValidos(mensajes), mensajes[0].c_str());
    QVERIFY(MainForm->Image1->Imagen().isNull());
}

// With a dial already drawn, a refused OK draws that dial again and says only why it refused.
void PruebaRechazos::rechazoTrasUnRelojLoVuelveADibujar() {
    Caracteristicas->BitBtn1Click();
    QVERIFY(mensajes.empty());
    const QImage antes = MainForm->Image1->Imagen();
    QVERIFY(!antes.isNull());
    Caracteristicas->EdLatitudUni->setText(QStringLiteral("81"));
    Caracteristicas->BitBtn1Click();
    QCOMPARE(mensajes, std::vector<std::string>{Mensaje::Latitud});
    QCOMPARE(MainForm->Image1->Imagen(), antes);
    QVERIFY(MainForm->grad1->isHidden());
}

QTEST_MAIN(PruebaRechazos)
#include "qtest_Rechazos.moc"
