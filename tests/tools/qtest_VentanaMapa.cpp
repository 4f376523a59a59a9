// SPDX-License-Identifier: GPL-3.0-or-later
// The location map: positions, letters and cross-hair after presses, drags and city choices,
// and "&Sí" filling a parameter window's location boxes (a stand-in with the same names).
#include <QComboBox>
#include <QFrame>
#include <QImage>
#include <QSet>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include <cstdlib>
#include <memory>
#include <string>

#include "data/Mensajes.h"
#include "tools/VentanaMapa.h"
#include "windows/VentanaParametros.h"

namespace {
// The location boxes of the parameter window, with their names and nothing else.
// The parameter window, its location boxes starting on the east side so that a move to the
// west shows.
struct TParametrosFalsos {
    TCaracteristicas ventana;
    QLineEdit *EdLatitudUni, *EdLatitudDec, *EdLongitudUni, *EdLongitudDec;
    QRadioButton *N, *S, *E, *W;

    TParametrosFalsos()
        : EdLatitudUni(ventana.EdLatitudUni), EdLatitudDec(ventana.EdLatitudDec), EdLongitudUni(ventana.EdLongitudUni),
          EdLongitudDec(ventana.EdLongitudDec), N(ventana.N), S(ventana.S), E(ventana.E), W(ventana.W) {
        EdLatitudDec->setText("4");
        E->setChecked(true);
    }
    QStringList Textos() const {
        return {EdLatitudUni->text(), EdLatitudDec->text(), EdLongitudUni->text(), EdLongitudDec->text(),
                N->isChecked() ? "N" : "", S->isChecked() ? "S" : "", E->isChecked() ? "E" : "",
                W->isChecked() ? "W" : ""};
    }
};

void Raton(QWidget* w, QEvent::Type tipo, int X, int Y, Qt::MouseButtons botones) {
    const Qt::MouseButton boton = tipo == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent e(tipo, QPointF(X, Y), w->mapToGlobal(QPointF(X, Y)), boton, botones, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}
}  // namespace

class PruebaMapa : public QObject {
    Q_OBJECT

    static void EligeCiudad(Tmap& m, const QString& nombre) {
        const int i = m.ComboBox1->findText(nombre);
        QVERIFY(i >= 0);
        m.ComboBox1->setCurrentIndex(i);
    }
    static void Pulsa(Tmap& m, int X, int Y) {
        Raton(m.Image1, QEvent::MouseButtonPress, X, Y, Qt::LeftButton);
        Raton(m.Image1, QEvent::MouseButtonRelease, X, Y, Qt::NoButton);
    }
    static QPoint Cruz(const Tmap& m) { return {m.LineaV->x() - m.Image1->x(), m.LineaH->y() - m.Image1->y()}; }

private slots:
    void ventana() {
        Tmap m;
        m.show();
        QCOMPARE(m.windowTitle(), QString("Selecciona el lugar del reloj:"));
        QCOMPARE(m.Image1->geometry(), QRect(40, 16, 400, 286));
        QVERIFY(!m.Image1->pixmap().isNull());
        QCOMPARE(m.Image1->pixmap().size(), QSize(400, 286));
        QCOMPARE(m.ComboBox1->count(), 13);
        QCOMPARE(m.ComboBox1->currentText(), QString("<Eliga una ciudad>"));
        QCOMPARE(m.ComboBox1->itemText(6), QString::fromUtf8("La Coruña"));
        QCOMPARE(m.BitBtn1->text(), QString::fromUtf8("&Sí"));
        QCOMPARE(m.BitBtn2->text(), QString("&Cancelar"));
        QCOMPARE(m.findChild<QLineEdit*>("long"), m.long_);
        QVERIFY(m.L->text().isEmpty());
        QVERIFY(!m.LineaH->isEnabled() && !m.LineaV->isEnabled());
        // Activation spreads the lines over the picture.
        QCOMPARE(m.LineaH->geometry(), QRect(40, 168, 400, 2));
        QCOMPARE(m.LineaV->geometry(), QRect(176, 16, 2, 286));
        QCOMPARE(m.Limites.LongitudIzquierda, -11.2);
    }

    void dibujoDelMapa() {
        // The committed picture: its size and palette, and the cities marked where their real
        // positions fall; the coastal ones on the coast, whose line comes from other data.
        QImage img(QStringLiteral(ORVANTO_FUENTES "/resources/mapa.png"));
        QCOMPARE(img.size(), QSize(400, 286));
        QSet<QRgb> colores;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) colores.insert(img.pixel(x, y));
        QVERIFY(colores.size() <= 16);
        auto esMarca = [](QColor c) { return c.red() > 150 && c.green() < 90 && c.blue() < 90; };
        auto esMar = [](QColor c) { return c.blue() > c.red() + 40; };
        // The open sea's own colour, not the rivers'.
        const QColor mar = img.pixelColor(2, 2);
        auto esMarAbierto = [mar, &img](int x, int y) {
            for (int j = y; j <= y + 1; ++j)
                for (int i = x; i <= x + 1; ++i)
                    if (!img.valid(i, j) || img.pixelColor(i, j) != mar) return false;
            return true;
        };
        auto esMarcaEn = [&img, esMarca](int x, int y) { return esMarca(img.pixelColor(x, y)); };
        // Distance in pixels from (X, Y) to the nearest pixel that passes a test.
        auto distancia = [&img](int X, int Y, auto prueba) {
            for (int r = 0; r < 60; ++r)
                for (int y = Y - r; y <= Y + r; ++y)
                    for (int x = X - r; x <= X + r; ++x)
                        if (x >= 0 && y >= 0 && x < img.width() && y < img.height() &&
                            std::max(std::abs(x - X), std::abs(y - Y)) == r && prueba(x, y))
                            return r;
            return 60;
        };
        const QSet<QString> costeras{"Alicante", "Barcelona", "Lisboa", QString::fromUtf8("La Coruña"), "Valencia", "Vigo"};
        const QSet<QString> interiores{"Albacete", "Madrid", "Valladolid", "Zaragoza"};
        for (const TCiudadMapa& c : CiudadesMapa) {
            int X = 0, Y = 0;
            PosicionAPixel(TLimitesMapa{}, c.Latitud, c.Longitud, 400, 286, X, Y);
            QVERIFY2(distancia(X, Y, esMarcaEn) <= 1, c.Nombre);
            QVERIFY2(!esMarca(img.pixelColor(X, Y + 12)), c.Nombre);
            const int costa = distancia(X, Y, esMarAbierto);
            if (costeras.contains(QString::fromUtf8(c.Nombre)))
                QVERIFY2(costa <= 6, qPrintable(QString::fromUtf8(c.Nombre) + " " + QString::number(costa)));
            if (interiores.contains(QString::fromUtf8(c.Nombre))) QVERIFY2(costa > 20, c.Nombre);
        }
        QVERIFY(esMar(img.pixelColor(2, 2)));          // the Atlantic off Galicia
        QVERIFY(esMar(img.pixelColor(390, 200)));      // the Mediterranean east of the islands
        QVERIFY(!esMar(img.pixelColor(170, 150)));     // the Meseta
        // The window shows this same picture.
        Tmap m;
        QCOMPARE(m.Image1->pixmap().toImage().convertToFormat(QImage::Format_RGB32),
                 img.convertToFormat(QImage::Format_RGB32));
    }

    void pulsacionYCiudad_data() {
        QTest::addColumn<bool>("ciudad");   // choose the city, or press its pixel
        QTest::addColumn<QString>("nombre");
        QTest::addColumn<QPoint>("pixel");
        QTest::addColumn<QString>("lat");
        QTest::addColumn<QString>("lon");
        QTest::addColumn<QString>("letra");
        QTest::newRow("press at the top-left pixel") << false << "" << QPoint(0, 0) << "   44.50" << "  -11.20" << "O";
        QTest::newRow("press on Madrid's pixel") << false << "" << QPoint(178, 128) << "   40.47" << "   -3.55" << "O";
        QTest::newRow("choose Madrid") << true << "Madrid" << QPoint(174, 130) << "   40.42" << "   -3.70" << "W";
        QTest::newRow("choose Barcelona") << true << "Barcelona" << QPoint(311, 99) << "   41.39" << "    2.17" << "E";
        QTest::newRow("press on Barcelona's pixel") << false << "" << QPoint(315, 97) << "   41.45" << "    2.35" << "E";
        QTest::newRow("choose Lisboa") << true << "Lisboa" << QPoint(48, 184) << "   38.72" << "   -9.14" << "W";
    }
    void pulsacionYCiudad() {
        QFETCH(bool, ciudad);
        QFETCH(QString, nombre);
        QFETCH(QPoint, pixel);
        QFETCH(QString, lat);
        QFETCH(QString, lon);
        QFETCH(QString, letra);
        Tmap m;
        m.show();
        if (ciudad)
            EligeCiudad(m, nombre);
        else
            Pulsa(m, pixel.x(), pixel.y());
        QCOMPARE(m.lat->text(), lat);
        QCOMPARE(m.long_->text(), lon);
        QCOMPARE(m.L->text(), letra);
        QCOMPARE(Cruz(m), pixel);
        QVERIFY(!m.Arrastrando);
    }

    void arrastre() {
        Tmap m;
        m.show();
        Raton(m.Image1, QEvent::MouseButtonPress, 100, 50, Qt::LeftButton);
        QVERIFY(m.Arrastrando);
        QCOMPARE(m.L->text(), QString("O"));
        Raton(m.Image1, QEvent::MouseMove, 120, 60, Qt::LeftButton);
        QCOMPARE(m.L->text(), QString("W"));
        QCOMPARE(Cruz(m), QPoint(120, 60));
        // Beyond the left edge the mapping extrapolates and the line follows the pointer.
        Raton(m.Image1, QEvent::MouseMove, -40, 60, Qt::LeftButton);
        QVERIFY(m.LongitudMapa < -11.2);
        QCOMPARE(m.long_->text(), QString("  -12.92"));
        QCOMPARE(m.LineaV->x(), 0);
        Raton(m.Image1, QEvent::MouseButtonRelease, -40, 60, Qt::NoButton);
        QVERIFY(!m.Arrastrando);
        // Without a button down a move changes nothing.
        Raton(m.Image1, QEvent::MouseMove, 300, 200, Qt::NoButton);
        QCOMPARE(Cruz(m), QPoint(-40, 60));
        QCOMPARE(m.long_->text(), QString("  -12.92"));
    }

    void textoSinCiudadSeIgnora() {
        Tmap m;
        m.show();
        EligeCiudad(m, "Madrid");
        m.ComboBox1->setEditText("Madri");
        m.ComboBox1Change();
        QCOMPARE(m.lat->text(), QString("   40.42"));
        QCOMPARE(Cruz(m), QPoint(174, 130));
    }

    void reabrirMuestraLoUltimo() {
        Tmap m;
        m.show();
        EligeCiudad(m, "Valencia");
        m.Arrastrando = true;
        m.hide();
        m.show();
        QVERIFY(!m.Arrastrando);
        QCOMPARE(m.lat->text(), QString("   39.47"));
        QCOMPARE(m.long_->text(), QString("   -0.38"));
        QCOMPARE(m.L->text(), QString("W"));
        QCOMPARE(Cruz(m), QPoint(252, 160));
    }

    void aceptarRellenaParametros_data() {
        QTest::addColumn<QString>("ciudad");
        QTest::addColumn<QStringList>("esperado");
        QTest::newRow("Madrid") << "Madrid" << QStringList{"40", "42", "3", "7", "N", "", "", "W"};
        QTest::newRow("Barcelona") << "Barcelona" << QStringList{"41", "39", "2", "17", "N", "", "E", ""};
        QTest::newRow("La Coruña") << QString::fromUtf8("La Coruña") << QStringList{"43", "36", "8", "41", "N", "", "", "W"};
    }
    void aceptarRellenaParametros() {
        QFETCH(QString, ciudad);
        QFETCH(QStringList, esperado);
        TParametrosFalsos p;
        if (ciudad == "Barcelona") {   // start from the other side
            p.W->setChecked(true);
        }
        Tmap m;
        m.EstableceVentanaParametros(&p.ventana);
        m.show();
        EligeCiudad(m, ciudad);
        QTest::mouseClick(m.BitBtn1, Qt::LeftButton);
        QCOMPARE(m.result(), int(QDialog::Accepted));
        QVERIFY(m.isHidden());
        QCOMPARE(p.Textos(), esperado);
    }

    void cancelarNoCambiaNada() {
        TParametrosFalsos p;
        const QStringList antes = p.Textos();
        Tmap m;
        m.EstableceVentanaParametros(&p.ventana);
        m.show();
        EligeCiudad(m, "Sevilla");
        QTest::mouseClick(m.BitBtn2, Qt::LeftButton);
        QCOMPARE(m.result(), int(QDialog::Rejected));
        QVERIFY(m.isHidden());
        QCOMPARE(p.Textos(), antes);
    }

    void abreEnElLugarDeLosParametros() {
        TParametrosFalsos p;   // 45.4 N, 7.66 E
        Tmap m;
        m.EstableceVentanaParametros(&p.ventana);
        m.show();
        QCOMPARE(m.lat->text(), QString("   45.40"));
        QCOMPARE(m.long_->text(), QString("    7.66"));
        QCOMPARE(m.L->text(), QString("E"));
        int X = 0, Y = 0;
        PosicionAPixel(TLimitesMapa{}, 45.4, 7.66, 400, 286, X, Y);
        QCOMPARE(Cruz(m), QPoint(X, Y));
    }

    void copiaLoQueMuestranLasCajas_data() {
        QTest::addColumn<QString>("lat");
        QTest::addColumn<QString>("lon");
        QTest::addColumn<QStringList>("esperado");
        QTest::newRow("typed after a press") << "41.25" << "-2.5" << QStringList{"41", "25", "2", "5", "N", "", "", "W"};
        QTest::newRow("decimal comma") << " 38,72" << "-9,14" << QStringList{"38", "72", "9", "14", "N", "", "", "W"};
        QTest::newRow("east") << "43.3" << "3.19" << QStringList{"43", "3", "3", "19", "N", "", "E", ""};
    }
    void copiaLoQueMuestranLasCajas() {
        QFETCH(QString, lat);
        QFETCH(QString, lon);
        QFETCH(QStringList, esperado);
        TParametrosFalsos p;
        Tmap m;
        m.EstableceVentanaParametros(&p.ventana);
        m.show();
        Pulsa(m, 100, 100);
        m.lat->clear();
        QTest::keyClicks(m.lat, lat);
        m.long_->clear();
        QTest::keyClicks(m.long_, lon);
        QTest::mouseClick(m.BitBtn1, Qt::LeftButton);
        QCOMPARE(m.result(), int(QDialog::Accepted));
        QCOMPARE(p.Textos(), esperado);
    }

    void cajaQueNoEsNumeroNoSeCopia() {
        std::string mensaje;
        EstableceFuncionMensaje([&mensaje](const std::string& t) { mensaje = t; });
        TParametrosFalsos p;
        const QStringList antes = p.Textos();
        Tmap m;
        m.EstableceVentanaParametros(&p.ventana);
        m.show();
        m.lat->setText("cuarenta");
        m.BitBtn1Click();
        EstableceFuncionMensaje({});
        QVERIFY(!m.isHidden());
        QCOMPARE(QString::fromStdString(mensaje), QString::fromUtf8("La latitud del mapa no es un número: \"cuarenta\""));
        QCOMPARE(p.Textos(), antes);
    }

    void laCiudadSeLeeEntera() {
        Tmap m;
        m.show();
        const QFontMetrics fm(m.ComboBox1->font());
        QVERIFY(m.ComboBox1->lineEdit() != nullptr);
        QVERIFY2(m.ComboBox1->lineEdit()->width() >= fm.horizontalAdvance("<Eliga una ciudad>"),
                 qPrintable(QString::number(m.ComboBox1->lineEdit()->width())));
    }

    void aceptarSinPuntoNoCambiaNada() {
        TParametrosFalsos p;
        const QStringList antes = p.Textos();
        Tmap m;
        m.EstableceVentanaParametros(&p.ventana);
        m.show();
        m.BitBtn1Click();
        QCOMPARE(m.result(), int(QDialog::Accepted));
        QCOMPARE(p.Textos(), antes);
    }
};

QTEST_MAIN(PruebaMapa)
#include "qtest_VentanaMapa.moc"
