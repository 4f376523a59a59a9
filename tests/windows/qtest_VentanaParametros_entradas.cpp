// SPDX-License-Identifier: GPL-3.0-or-later
// Absurd things typed into the parameter window: very long texts, numbers beyond 32 bits,
// control characters, characters outside Windows-1252. Each is refused with its message or
// stored as the record can hold it, and the accept sequence draws without trouble.
#include <QImage>
#include <QLineEdit>
#include <QtTest>

#include <string>
#include <vector>

#include "data/Calculo.h"
#include "data/Diseno.h"
#include "data/Mensajes.h"
#include "windows/VentanaParametros.h"
#include "drawing/Dibujo.h"
#include "data/Geometria.h"

namespace {
// Draws on a real bitmap as the main window would.
class TPrincipalDibuja : public IVentanaPrincipal {
public:
    int dibujos = 0;
    bool ultimoDibujo = false;
    TDiseno diseno;
    const TDiseno& Diseno() const override { return diseno; }
    void PonDiseno(const TDiseno& d) override { diseno = d; }
    void PonTextoPanel(int, const QString&) override {}
    bool DibujaPantalla() override {
        ++dibujos;
        QImage imagen;
        TDispositivos d;
        d.anchoPantalla = 640;
        d.altoPantalla = 400;
        d.imagen = &imagen;
        ultimoDibujo = DibujaReloj(diseno, EDestino::Pantalla, d);
        return ultimoDibujo;
    }
    void OcultaFondo() override {}
};
}  // namespace

class PruebaEntradas : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void entradaAbsurda_data();
    void entradaAbsurda();
    void textosQueNoCabenEnElRegistro();

private:
    TCaracteristicas* ventana = nullptr;
    TPrincipalDibuja principal;
    std::vector<std::string> mensajes;
    TFuncionMensaje previa;
};

void PruebaEntradas::init() {
    mensajes.clear();
    principal = TPrincipalDibuja{};
    previa = EstableceFuncionMensaje([this](const std::string& t) { mensajes.push_back(t); });
    ventana = new TCaracteristicas;
    ventana->EstableceVentanaPrincipal(&principal);
}

void PruebaEntradas::cleanup() {
    delete ventana;
    ventana = nullptr;
    EstableceFuncionMensaje(previa);
}

void PruebaEntradas::entradaAbsurda_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("mensaje");  // empty: accepted

    const QString latitud = QString::fromUtf8(Mensaje::Latitud);
    QTest::newRow("latitude beyond 32 bits") << "EdLatitudUni" << "4294967341" << latitud;
    QTest::newRow("decimals of ten thousand digits") << "EdLatitudDec" << QString(10000, QLatin1Char('4')) << latitud;
    QTest::newRow("latitude with a tab") << "EdLatitudUni" << "\t45" << latitud;
    QTest::newRow("latitude with a control character") << "EdLatitudUni" << QString::fromUtf8("4\x01" "5") << latitud;
    QTest::newRow("latitude in another script") << "EdLatitudUni" << QString::fromUtf8("４５") << latitud;
    QTest::newRow("longitude beyond 32 bits") << "EdLongitudDec" << "-99999999999" << QString::fromUtf8(Mensaje::Longitud);
    QTest::newRow("declination as hexadecimal overflow") << "EdDeclinacionUni" << "$FFFFFFFFF"
                                                         << QString::fromUtf8(Mensaje::Declinacion);
    QTest::newRow("height with a line break") << "EdAltura" << "100\n" << QString::fromUtf8(Mensaje::Altura);
    QTest::newRow("height of the largest whole number") << "EdAltura" << "2147483647"
                                                        << QString::fromUtf8(Mensaje::Dimension);
    QTest::newRow("width with an escape") << "EdAnchura" << "\x1b[2J" << QString::fromUtf8(Mensaje::Anchura);
    QTest::newRow("width with a zero byte") << "EdAnchura" << QString(QChar(0)) + "140" << QString::fromUtf8(Mensaje::Anchura);
    QTest::newRow("hexadecimal height that fits") << "EdAltura" << "0x64" << QString();
    QTest::newRow("place of a hundred thousand characters") << "EdLugar" << QString(100000, QChar(0x00D1)) << QString();
    QTest::newRow("comment of control characters") << "EdComentario" << QString::fromUtf8("\x01\x02\x7f\t\r") << QString();
    QTest::newRow("author outside the code page") << "EdAutor" << QString::fromUtf8("日本語 ☃ 😀 Łódź") << QString();
}

void PruebaEntradas::entradaAbsurda() {
    QFETCH(QString, control);
    QFETCH(QString, texto);
    QFETCH(QString, mensaje);
    auto* caja = ventana->findChild<QLineEdit*>(control);
    QVERIFY(caja);
    caja->setMaxLength(32767);
    caja->setText(texto);
    ventana->BitBtn1Click();
    if (mensaje.isEmpty()) {
        QVERIFY2(mensajes.empty(), mensajes.empty() ? "" : mensajes[0].c_str());
        QVERIFY(principal.diseno.reloj.Latitud != 0.0);
        QVERIFY(principal.ultimoDibujo);
    } else {
        QVERIFY(!mensajes.empty());
        QCOMPARE(QString::fromStdString(mensajes[0]), mensaje);
        // Nothing was computed: the record still holds no dial.
        QCOMPARE(principal.diseno.reloj.Latitud, 0.0);
    }
    // The accept sequence draws in every case; a record with no dial is refused, not drawn.
    QCOMPARE(principal.dibujos, 1);
}

void PruebaEntradas::textosQueNoCabenEnElRegistro() {
    ventana->EdLugar->setMaxLength(32767);
    ventana->EdLugar->setText(QString(100000, QChar(0x00D1)));
    ventana->EdAutor->setText(QString::fromUtf8("日本語 ☃ 😀 Łódź"));
    ventana->EdComentario->setText(QString::fromUtf8("\x01\x02\x7f\t\r"));
    ventana->BitBtn4Click();
    QVERIFY(mensajes.empty());
    QCOMPARE(principal.diseno.reloj.Lugar.Longitud, 30);
    std::string enes;
    for (int i = 0; i < 30; ++i) enes += "Ñ";
    QCOMPARE(LeeCadena(principal.diseno.reloj.Lugar), enes);
    // One '?' per character the code page lacks; the emoji is one character.
    QCOMPARE(LeeCadena(principal.diseno.reloj.Autor), std::string("??? ? ? ?\xC3\xB3" "d?"));
    QCOMPARE(LeeCadena(principal.diseno.reloj.Comentario), std::string("\x01\x02\x7f\t\r"));
    // Reopened, the window shows what the record holds.
    ventana->CopiaDatosAVentana();
    QCOMPARE(ventana->EdAutor->text(), QString::fromUtf8("??? ? ? ?ód?"));
}

QTEST_MAIN(PruebaEntradas)
#include "qtest_VentanaParametros_entradas.moc"
