// SPDX-License-Identifier: GPL-3.0-or-later
// The parameter window for any plane: the inclination box and its figure, the boxes of a
// horizontal dial, the caption of a style parallel to the plane, the new limits' messages,
// and a tilted design copied back into the window.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QtTest>

#include <string>
#include <vector>

#include "data/Calculo.h"
#include "data/Datos.h"
#include "data/DatosMundo.h"
#include "data/Diseno.h"
#include "data/Mensajes.h"
#include "windows/FiguraInclinacion.h"
#include "windows/VentanaParametros.h"

namespace {
class TPrincipalFalsa : public IVentanaPrincipal {
public:
    TDiseno diseno;
    const TDiseno& Diseno() const override { return diseno; }
    void PonDiseno(const TDiseno& d) override { diseno = d; }
    void PonTextoPanel(int, const QString&) override {}
    bool DibujaPantalla() override { return true; }
    void OcultaFondo() override {}
};
}  // namespace

class PruebaUnit1Plano : public QObject {
    Q_OBJECT
private slots:
    void init() {
        principal.diseno = TDiseno{};
        mensajes.clear();
        EstableceFuncionMensaje([this](const std::string& t) { mensajes.push_back(t); });
        v = new TCaracteristicas;
        v->EstableceVentanaPrincipal(&principal);
    }
    void cleanup() {
        delete v;
        EstableceFuncionMensaje({});
    }

    void laInclinacionEmpiezaVertical() {
        QCOMPARE(v->EdInclinacion->text(), QStringLiteral("0"));
        auto* figura = v->findChild<TFiguraInclinacion*>(QStringLiteral("FiguraInclinacion"));
        QVERIFY(figura);
        QCOMPARE(figura->Inclinacion(), 0.0);
        QTest::keyClicks(v->EdInclinacion, QStringLiteral("-2,5"));  // appended: "0-2,5" is no number
        QCOMPARE(figura->Inclinacion(), 0.0);
        v->EdInclinacion->setText(QStringLiteral("-20,5"));
        QCOMPARE(figura->Inclinacion(), -20.5);
    }

    void unRelojHorizontal() {
        v->EdLatitudUni->setText(QStringLiteral("40"));
        v->EdLatitudDec->setText(QStringLiteral("0"));
        v->EdInclinacion->setText(QStringLiteral("90"));
        v->BitBtn4Click();
        QVERIFY(mensajes.empty());
        QCOMPARE(v->EdEstilar->text(), QStringLiteral("   40.0000"));
        QCOMPARE(v->EdSubestilar->text(), QStringLiteral("    0.0000"));
        QCOMPARE(principal.diseno.mundo.Inclinacion, 90.0);
        QCOMPARE(v->Pagina2->Label15->text(), QStringLiteral("Longitud del gnomón:"));
        QCOMPARE(v->Pagina2->Label5->text(), QStringLiteral("Subestilar (meridiana):"));
        v->EdInclinacion->setText(QStringLiteral("0"));
        v->BitBtn4Click();
        QCOMPARE(v->Pagina2->Label5->text(), QStringLiteral("Angulo Subestilar:"));
    }

    void unEstiloParaleloDiceSuAltura() {
        v->EdLatitudUni->setText(QStringLiteral("40"));
        v->EdLatitudDec->setText(QStringLiteral("0"));
        v->EdDeclinacionUni->setText(QStringLiteral("90"));
        v->BitBtn4Click();
        QVERIFY(mensajes.empty());
        QCOMPARE(v->EdEstilar->text(), QStringLiteral("    0.0000"));
        QCOMPARE(v->Pagina2->Label15->text(), QStringLiteral("Altura del estilo (paralelo):"));
        v->EdDeclinacionUni->setText(QStringLiteral("20"));
        v->BitBtn4Click();
        QCOMPARE(v->Pagina2->Label15->text(), QStringLiteral("Longitud del gnomón:"));
    }

    void losLimitesNuevosTienenSuMensaje() {
        v->EdInclinacion->setText(QStringLiteral("-61"));
        v->BitBtn4Click();
        QCOMPARE(mensajes, std::vector<std::string>{Mensaje::Inclinacion});
        mensajes.clear();
        v->EdInclinacion->setText(QStringLiteral("0"));
        v->EdDeclinacionUni->setText(QStringLiteral("181"));
        v->BitBtn4Click();
        QCOMPARE(mensajes, std::vector<std::string>{Mensaje::DeclinacionPlano});
    }

    void unDisenoInclinadoVuelveALaVentana() {
        principal.diseno.mundo.Inclinacion = 30.25;
        v->CopiaDatosAVentana();
        QCOMPARE(v->EdInclinacion->text(), QStringLiteral("30.25"));
        principal.diseno.mundo.Inclinacion = -20.0;
        v->CopiaDatosAVentana();
        QCOMPARE(v->EdInclinacion->text(), QStringLiteral("-20"));
    }

    // The kind of dial: the analemmatic one's boxes hold its semi-axes and rod, the plane's rows
    // rest, the latitude below 5 degrees is refused, and a saved design brings its kind back.
    void unRelojAnalematico() {
        QCOMPARE(v->EdTipo->currentIndex(), 0);
        QVERIFY(v->EdDeclinacionUni->isEnabled());
        v->EdLatitudUni->setText(QStringLiteral("40"));
        v->EdLatitudDec->setText(QStringLiteral("0"));
        v->EdAltura->setText(QStringLiteral("300"));
        v->EdAnchura->setText(QStringLiteral("400"));
        v->EdTipo->setCurrentIndex(1);
        QVERIFY(!v->EdDeclinacionUni->isEnabled());
        QVERIFY(!v->EdInclinacion->isEnabled());
        QCOMPARE(v->Pagina2->Label24->text(), QStringLiteral("Semieje mayor (E-O):"));
        QCOMPARE(v->Pagina2->Label25->text(), QStringLiteral("cm."));
        v->BitBtn4Click();
        QVERIFY(mensajes.empty());
        QCOMPARE(v->EdEstilar->text(), QStringLiteral("  166.6667"));
        QCOMPARE(principal.diseno.mundo.Tipo, TipoReloj::Analematico);
        QCOMPARE(v->Pagina2->Label15->text(), QStringLiteral("Altura del gnomon:"));
        v->EdLatitudUni->setText(QStringLiteral("4"));
        v->BitBtn4Click();
        QCOMPARE(mensajes, std::vector<std::string>{Mensaje::LatitudAnalematico});
        // Back to the polar style: its captions and rows return.
        v->EdTipo->setCurrentIndex(0);
        QVERIFY(v->EdDeclinacionUni->isEnabled());
        QCOMPARE(v->Pagina2->Label24->text(), QStringLiteral("Angulo Estilar:"));
        QCOMPARE(v->Pagina2->Label25->text(), QStringLiteral("Grados"));
        principal.diseno.mundo.Tipo = TipoReloj::Analematico;
        v->CopiaDatosAVentana();
        QCOMPARE(v->EdTipo->currentIndex(), 1);
        QVERIFY(!v->EdInclinacion->isEnabled());
    }

private:
    TCaracteristicas* v = nullptr;
    TPrincipalFalsa principal;
    std::vector<std::string> mensajes;
};

QTEST_MAIN(PruebaUnit1Plano)
#include "qtest_VentanaParametros_plano.moc"
