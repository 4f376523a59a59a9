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

#include <memory>

#include "tools/Mapa.h"
#include "windows/Unit1.h"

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
        // The committed picture: its size and palette, and the cities marked at the very
        // pixels the window stores for them (the cross-hair crosses at x + 1, y + 1).
        QImage img(QStringLiteral(ORVANTO_FUENTES "/resources/mapa.png"));
        QCOMPARE(img.size(), QSize(400, 286));
        QSet<QRgb> colores;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) colores.insert(img.pixel(x, y));
        QVERIFY(colores.size() <= 16);
        auto esMarca = [](QColor c) { return c.red() > 150 && c.green() < 90 && c.blue() < 90; };
        for (const TCiudadMapa& c : CiudadesMapa) {
            QVERIFY2(esMarca(img.pixelColor(c.X + 1, c.Y + 1)), c.Nombre);
            QVERIFY2(!esMarca(img.pixelColor(c.X + 1, c.Y + 12)), c.Nombre);
        }
        auto esMar = [](QColor c) { return c.blue() > c.red() + 40; };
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
        QTest::newRow("choose Madrid") << true << "Madrid" << QPoint(178, 128) << "   40.47" << "   -3.55" << "W";
        QTest::newRow("choose Barcelona") << true << "Barcelona" << QPoint(315, 97) << "   41.45" << "    2.35" << "E";
        QTest::newRow("press on Barcelona's pixel") << false << "" << QPoint(315, 97) << "   41.45" << "    2.35" << "E";
        QTest::newRow("choose Lisboa") << true << "Lisboa" << QPoint(47, 177) << "   38.93" << "   -9.18" << "W";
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
        QCOMPARE(m.lat->text(), QString("   40.47"));
        QCOMPARE(Cruz(m), QPoint(178, 128));
    }

    void reabrirMuestraLoUltimo() {
        Tmap m;
        m.show();
        EligeCiudad(m, "Valencia");
        m.Arrastrando = true;
        m.hide();
        m.show();
        QVERIFY(!m.Arrastrando);
        QCOMPARE(m.lat->text(), QString("   39.50"));
        QCOMPARE(m.long_->text(), QString("   -0.11"));
        QCOMPARE(m.L->text(), QString("W"));
        QCOMPARE(Cruz(m), QPoint(258, 159));
    }

    void aceptarRellenaParametros_data() {
        QTest::addColumn<QString>("ciudad");
        QTest::addColumn<QStringList>("esperado");
        QTest::newRow("Madrid") << "Madrid" << QStringList{"40", "47", "3", "55", "N", "", "", "W"};
        QTest::newRow("Barcelona") << "Barcelona" << QStringList{"41", "45", "2", "35", "N", "", "E", ""};
        QTest::newRow("La Coruña") << QString::fromUtf8("La Coruña") << QStringList{"43", "4", "7", "98", "N", "", "", "W"};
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
#include "qtest_Mapa.moc"
