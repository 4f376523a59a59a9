// SPDX-License-Identifier: GPL-3.0-or-later
// The "Sombra del gnomon" window: its date, time and sliders agree, "Ahora" reads the clock it
// is given, play steps the time, and the dial is told every instant and when to stop.
#include <QDateEdit>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QSlider>
#include <QTimeEdit>
#include <QTimer>
#include <QtTest>

#include <vector>

#include "data/Formato.h"
#include "data/LecturaHoras.h"
#include "tools/VentanaSombra.h"

class PruebaSombra : public QObject {
    Q_OBJECT

    struct TVentana {
        Tfrm_Sombra v;
        std::vector<double> instantes;
        int ocultas = 0;
        std::optional<TSombraPunta> respuesta = TSombraPunta{ESombra::Sol, 412.345, 500.0};
        int adelanto = 2;
        TVentana() {
            v.Adelanto = [this] { return adelanto; };
            v.Reloj = [] { return 1782043200.0 + 37.0; };  // 2026-06-21T12:00:37Z
            v.MuestraSombra = [this](double s) {
                instantes.push_back(s);
                return respuesta;
            };
            v.OcultaSombra = [this] { ++ocultas; };
            // a 1000 x 800 frame for a dial of 100 x 80 cm
            v.MarcoCm = [] { return Tfrm_Sombra::TMarcoCm{1000.0, 800.0, 100.0, 80.0}; };
        }
    };

private slots:
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    void ahoraYControles() {
        TVentana t;
        t.v.show();
        QCOMPARE(t.v.windowTitle(), QStringLiteral("Sombra del gnomon"));
        t.v.BtnAhora->click();
        QCOMPARE(t.v.EdFecha->date(), QDate(2026, 6, 21));
        QCOMPARE(t.v.EdHora->time(), QTime(14, 0));  // universal time plus two hours
        QCOMPARE(t.v.SliderDia->value(), 14 * 60);
        QCOMPARE(t.v.SliderAnio->value(), 172);
        QCOMPARE(t.v.SliderAnio->maximum(), 365);
        QCOMPARE(t.instantes.back(), 1782043200.0);
        QCOMPARE(t.v.LabelAdelanto->text(), QStringLiteral("(UT + 2 h)"));
        QCOMPARE(t.v.LabelSombra->text(), QStringLiteral("Sombra de la punta: x = 41.23 cm, y = 50.00 cm"));
        // a shadow past the frame says so; a corner is 0.00, never -0.00
        const std::pair<TSombraPunta, const char*> casos[] = {
            {{ESombra::Sol, -10147.8, 103857.5}, "Sombra de la punta: x = -1014.78 cm, y = 10385.75 cm (fuera del reloj)"},
            {{ESombra::Sol, -0.0001, 1000.0}, "Sombra de la punta: x = 0.00 cm, y = 100.00 cm (fuera del reloj)"},
            {{ESombra::Sol, 0.0, -0.0001}, "Sombra de la punta: x = 0.00 cm, y = 0.00 cm (fuera del reloj)"},
            {{ESombra::Sol, 1000.0, 800.0}, "Sombra de la punta: x = 100.00 cm, y = 80.00 cm"},
        };
        for (const auto& [punta, texto] : casos) {
            t.respuesta = punta;
            t.v.BtnAhora->click();
            QCOMPARE(t.v.LabelSombra->text(), QString::fromUtf8(texto));
        }
        t.respuesta = TSombraPunta{ESombra::Sol, 412.345, 500.0};

        t.adelanto = 1;
        t.v.BtnAhora->click();
        QCOMPARE(t.v.EdHora->time(), QTime(13, 0));
        QCOMPARE(t.instantes.back(), 1782043200.0);
    }

    // An analemmatic dial's rod: where it stands, and where its shadow ends.
    void laVarillaDeUnRelojAnalematico() {
        TVentana t;
        TSombraPunta s{ESombra::Sol, 300.0, 120.5};
        s.varilla = true;
        s.pieX = 533.5;
        s.pieY = 252.3;
        t.respuesta = s;
        t.v.show();
        t.v.BtnAhora->click();
        QCOMPARE(t.v.LabelSombra->text(),
                 QStringLiteral("Varilla en x = 53.35 cm, y = 25.23 cm; su sombra acaba en x = 30.00 cm, y = 12.05 cm"));
        s.estado = ESombra::Noche;
        t.respuesta = s;
        t.v.BtnAhora->click();
        QCOMPARE(t.v.LabelSombra->text(), QStringLiteral("Sin sol"));
    }

    void deslizadores() {
        TVentana t;
        t.v.show();
        t.v.PonInstante(TInstanteLegal{2024, 1, 10, 8, 0});
        QCOMPARE(t.v.SliderAnio->maximum(), 366);
        t.v.SliderAnio->setValue(60);  // 29 February of a leap year
        QCOMPARE(t.v.EdFecha->date(), QDate(2024, 2, 29));
        QCOMPARE(t.v.EdHora->time(), QTime(8, 0));
        t.v.SliderDia->setValue(17 * 60 + 45);
        QCOMPARE(t.v.EdHora->time(), QTime(17, 45));
        QCOMPARE(t.v.EdFecha->date(), QDate(2024, 2, 29));
        QCOMPARE(t.instantes.back(), SegundosUnixLegal(TInstanteLegal{2024, 2, 29, 17, 45}, 2));
        t.v.EdFecha->setDate(QDate(2025, 12, 31));
        QCOMPARE(t.v.SliderAnio->maximum(), 365);
        QCOMPARE(t.v.SliderAnio->value(), 365);
        QCOMPARE(t.v.SliderDia->value(), 17 * 60 + 45);
        t.v.EdHora->setTime(QTime(6, 5));
        QCOMPARE(t.v.SliderDia->value(), 6 * 60 + 5);
        QCOMPARE(t.instantes.back(), SegundosUnixLegal(TInstanteLegal{2025, 12, 31, 6, 5}, 2));
    }

    void reproducir() {
        TVentana t;
        t.v.show();
        t.v.PonInstante(TInstanteLegal{2026, 12, 31, 23, 45});
        t.v.BtnReproduce->click();
        QVERIFY(t.v.Timer1->isActive());
        // The steps themselves, without waiting for the timer.
        t.v.Timer1Timer();
        QCOMPARE(t.v.EdHora->time(), QTime(23, 55));
        t.v.Timer1Timer();
        QCOMPARE(t.v.EdFecha->date(), QDate(2027, 1, 1));
        QCOMPARE(t.v.EdHora->time(), QTime(0, 5));
        QCOMPARE(t.v.SliderAnio->value(), 1);
        QCOMPARE(t.instantes.back(), SegundosUnixLegal(TInstanteLegal{2027, 1, 1, 0, 5}, 2));
        t.v.BtnReproduce->click();
        QVERIFY(!t.v.Timer1->isActive());
        t.v.BtnReproduce->click();
        t.v.hide();  // closing stops the play and takes the shadow off the dial
        QVERIFY(!t.v.Timer1->isActive());
        QVERIFY(!t.v.BtnReproduce->isChecked());
        QCOMPARE(t.ocultas, 1);
    }

    void sinSolYSinReloj() {
        TVentana t;
        t.respuesta = TSombraPunta{ESombra::TrasPared, 0, 0};
        t.v.show();
        t.v.PonInstante(TInstanteLegal{2026, 6, 21, 7, 0});
        QCOMPARE(t.v.LabelSombra->text(), QStringLiteral("Sin sol"));
        t.respuesta = std::nullopt;
        t.v.Actualiza();
        QCOMPARE(t.v.LabelSombra->text(), QStringLiteral("Debe calcular antes el reloj"));
        // A hidden window tells the dial nothing.
        t.v.hide();
        const std::size_t n = t.instantes.size();
        t.v.SliderDia->setValue(600);
        QCOMPARE(t.instantes.size(), n);
    }

    // A design with a zone: the zone's calendar rules over the radio, the window says which
    // offset it took, refuses a skipped time and says which repeated hour it took.
    void elRelojDeLaZona() {
        TVentana t;
        TDatosMundo madrid;
        madrid.Zona = "Europe/Madrid";
        bool invierno = false;  // the radio says summer
        t.v.RelojLegal = [&] { return Tfrm_Sombra::TRelojLegal{madrid, invierno}; };
        t.v.show();
        t.v.EdFecha->setDate(QDate(2026, 3, 21));
        t.v.EdHora->setTime(QTime(12, 0));
        QCOMPARE(t.v.LabelAdelanto->text(), QStringLiteral("(UT + 1 h, Europe/Madrid)"));
        QCOMPARE(t.instantes.back(), SegundosUnixLegalSeg(TInstanteLegal{2026, 3, 21, 12, 0}, 3600));
        invierno = true;  // the radio the other way after the change: still the zone's clock
        t.v.EdFecha->setDate(QDate(2026, 4, 5));
        QCOMPARE(t.v.LabelAdelanto->text(), QStringLiteral("(UT + 2 h, Europe/Madrid)"));
        QCOMPARE(t.instantes.back(), SegundosUnixLegalSeg(TInstanteLegal{2026, 4, 5, 12, 0}, 7200));
        // "Ahora" shows the zone's clock: 12:00 UT on 21 June is 14:00 in Madrid.
        t.v.BtnAhora->click();
        QCOMPARE(t.v.EdHora->time(), QTime(14, 0));
        // The hour the clocks skip: no shadow, and why.
        const std::size_t antes = t.instantes.size();
        const int ocultas = t.ocultas;
        t.v.EdFecha->setDate(QDate(2026, 3, 29));
        t.v.EdHora->setTime(QTime(2, 30));
        QCOMPARE(t.instantes.size(), antes + 1);  // the date was still a valid 14:00
        QCOMPARE(t.ocultas, ocultas + 1);
        QCOMPARE(t.v.LabelSombra->text(), QString::fromUtf8("La hora 2026-03-29T02:30 no existe en la zona "
                                                            "Europe/Madrid: los relojes se adelantan a esa hora."));
        // The hour that repeats: the first, said with the shadow.
        t.v.EdFecha->setDate(QDate(2026, 10, 25));
        QCOMPARE(t.instantes.back(), SegundosUnixLegalSeg(TInstanteLegal{2026, 10, 25, 2, 30}, 7200));
        QCOMPARE(t.v.LabelSombra->text(),
                 QString::fromUtf8("La hora 2026-10-25T02:30 se repite en la zona Europe/Madrid: se toma la primera "
                                   "(UT + 2 h).\nSombra de la punta: x = 41.23 cm, y = 50.00 cm"));
        // Without a zone, the radio and the minutes ahead of a half-hour meridian.
        TDatosMundo delhi;
        delhi.Meridiano = 82.5;
        delhi.AdelantoInviernoMin = 0;
        madrid = delhi;
        t.v.EdFecha->setDate(QDate(2026, 3, 10));
        QCOMPARE(t.v.LabelAdelanto->text(), QStringLiteral("(UT + 5:30 h)"));
        QCOMPARE(t.instantes.back(), SegundosUnixLegalSeg(TInstanteLegal{2026, 3, 10, 2, 30}, 19800));
    }

    // Opening shows now on the dial's own clock, as "Ahora" does: a zone's calendar or a
    // half-hour meridian, not the whole hours ahead; and again once that clock changes.
    void abreEnElRelojDelReloj() {
        TVentana t;
        TDatosMundo mundo;
        mundo.Zona = "Australia/Adelaide";  // 12:00:37 UT on 21 June is 21:30 there (UT+9:30)
        t.v.RelojLegal = [&] { return Tfrm_Sombra::TRelojLegal{mundo, false}; };
        t.v.show();
        QCOMPARE(t.v.EdFecha->date(), QDate(2026, 6, 21));
        QCOMPARE(t.v.EdHora->time(), QTime(21, 30));
        t.v.hide();
        mundo = TDatosMundo{};
        mundo.Meridiano = 82.5;  // no zone: the meridian's mean time, 5:30 ahead of UT
        mundo.AdelantoInviernoMin = mundo.AdelantoVeranoMin = 0;
        t.v.show();
        QCOMPARE(t.v.EdHora->time(), QTime(17, 30));
        // the same clock again: the time chosen stays
        t.v.EdHora->setTime(QTime(9, 15));
        t.v.hide();
        t.v.show();
        QCOMPARE(t.v.EdHora->time(), QTime(9, 15));
    }

    // A dial with the old hours: the window says which of them the shadow reads, as the
    // accurate sun over the dial's place gives them; the others are not named.
    void leeLasHorasAntiguas() {
        TVentana t;
        TDatosMundo mundo;  // Madrid's clock: UT + 2 in summer
        mundo.Italicas = mundo.Temporarias = true;
        t.v.RelojLegal = [&] { return Tfrm_Sombra::TRelojLegal{mundo, false, 40.42, -3.70}; };
        t.v.show();
        t.v.PonInstante(TInstanteLegal{2026, 6, 20, 15, 30});  // 13:30 UT
        TLecturaHoras l{};
        QVERIFY(LeeHorasSistemas(mundo, 40.42, -3.70, SegundosUnixLegalSeg(TInstanteLegal{2026, 6, 20, 15, 30}, 7200), l));
        const QString esperado = QStringLiteral("Sombra de la punta: x = 41.23 cm, y = 50.00 cm\nLee: hora itálica %1, hora temporaria %2")
                                     .arg(QString::fromStdString(FormateaFijo(l.italica, 2, 1)),
                                          QString::fromStdString(FormateaFijo(l.temporaria, 2, 1)));
        QCOMPARE(t.v.LabelSombra->text(), esperado);
        // About 17.7 Italian hours (sunset the day before near 19:48 UT) and 7 temporary ones (the
        // day from 4:45 to 19:48 UT) at 13:30 UT in Madrid on 20 June.
        QVERIFY(l.italica > 17.5 && l.italica < 18.0);
        QVERIFY(l.temporaria > 6.7 && l.temporaria < 7.3);
        // No sun, nothing to read.
        t.respuesta = TSombraPunta{};
        t.v.PonInstante(TInstanteLegal{2026, 6, 20, 23, 30});
        QCOMPARE(t.v.LabelSombra->text(), QStringLiteral("Sin sol"));
    }
};

QTEST_MAIN(PruebaSombra)
#include "qtest_VentanaSombra.moc"
