// SPDX-License-Identifier: GPL-3.0-or-later
// The analemmatic dial: the kind chosen, refused near the equator, its boxes, and its hour
// points and date scale held against a second, independent ephemeris (libnova): the shadow of a
// rod standing on the day's mark passes through the hour point of the legal time.
#include <gtest/gtest.h>

#include <libnova/precession.h>
#include <libnova/solar.h>
#include <libnova/transform.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <string>

#include "data/Analematico.h"
#include "data/Calculo.h"
#include "data/SolPreciso.h"
#include "data/SombraGnomon.h"
#include "formulas/formulas.h"

namespace {
constexpr double Grado = Pi / 180.0;

TParametrosReloj DisenoAnalematico(const char* latitud, bool sur) {
    TParametrosReloj p;
    p.EdTipo = TipoReloj::Analematico;
    p.EdLatitudUni = latitud;
    p.EdLatitudDec = "0";
    p.N = !sur;
    p.S = sur;
    p.EdAnchura = "400";
    p.EdAltura = "300";
    return p;
}

double DiferenciaAngular(double a, double b) {
    double d = std::fmod(a - b, 360.0);
    if (d > 180.0) d -= 360.0;
    if (d < -180.0) d += 360.0;
    return std::fabs(d);
}
}  // namespace

TEST(Analematico, TheKindIsRefusedNearTheEquatorAndAcceptedFrom5To80) {
    struct Caso {
        const char* nombre;
        const char* uni;
        const char* dec;
        bool sur;
        int tipo;
        const char* mensaje;
    } casos[] = {
        {"4.99 N flattens to a line", "4", "99", false, 1, Mensaje::LatitudAnalematico},
        {"4.99 S too", "4", "99", true, 1, Mensaje::LatitudAnalematico},
        {"the equator", "0", "0", false, 1, Mensaje::LatitudAnalematico},
        {"5 N, the limit", "5", "0", false, 1, nullptr},
        {"5 S", "5", "0", true, 1, nullptr},
        {"80 N", "80", "0", false, 1, nullptr},
        {"80.01 N, the polar dial's own limit", "80", "01", false, 1, Mensaje::Latitud},
        {"a polar dial at 3 N is still drawn", "3", "0", false, 0, nullptr},
    };
    // A style plate's thickness splits a polar face in two; a rod has no plate.
    TParametrosReloj grueso = DisenoAnalematico("40", false);
    grueso.EdGrosor = 4.0;
    const TCalculo g = CalculaDiseno(grueso, TDiseno{});
    EXPECT_FALSE(g.aceptado);
    EXPECT_EQ(g.rechazo.mensaje, Mensaje::GrosorAnalematico);
    grueso.EdGrosor = 0.0;
    EXPECT_TRUE(CalculaDiseno(grueso, TDiseno{}).aceptado);
    for (const Caso& c : casos) {
        TParametrosReloj p = DisenoAnalematico(c.uni, c.sur);
        p.EdLatitudDec = c.dec;
        p.EdTipo = c.tipo;
        if (c.tipo == 0) p.EdInclinacion = "90";
        const TCalculo r = CalculaDiseno(p, TDiseno{});
        if (!c.mensaje) {
            EXPECT_TRUE(r.aceptado) << c.nombre << ": " << r.rechazo.mensaje;
            EXPECT_EQ(r.diseno.mundo.Tipo, c.tipo) << c.nombre;
            EXPECT_EQ(r.analematico, c.tipo == 1) << c.nombre;
        } else {
            EXPECT_FALSE(r.aceptado) << c.nombre;
            EXPECT_EQ(r.rechazo.campo, ECampoRechazado::Latitud) << c.nombre;
            EXPECT_EQ(r.rechazo.mensaje, c.mensaje) << c.nombre;
        }
    }
}

TEST(Analematico, TheBoxesHoldTheSemiAxesAndTheGnomonAndTheKindGoesBackToTheWindow) {
    for (const bool sur : {false, true}) {
        TParametrosReloj p = DisenoAnalematico("40", sur);
        // The plane's boxes do not apply: a tilt and a declination change nothing.
        TParametrosReloj q = p;
        q.EdInclinacion = "30";
        q.EdDeclinacionUni = "20";
        const TCalculo r = CalculaDiseno(p, TDiseno{});
        const TCalculo s = CalculaDiseno(q, TDiseno{});
        ASSERT_TRUE(r.aceptado && s.aceptado);
        EXPECT_EQ(r.estilar, s.estilar);
        EXPECT_EQ(r.gnomon, s.gnomon);
        const double fi = 40.0 * Grado;
        // 4 m across with room for the numbers; 3 m north-south holds it with room to spare.
        const double M = std::min(400.0 / (2.0 * (1.0 + Analematico::Margen)),
                                  300.0 / (2.0 * (std::sin(fi) + Analematico::Margen)));
        EXPECT_NEAR(std::stod(r.estilar), M, 1e-4);
        EXPECT_NEAR(std::stod(r.subestilar), M * std::sin(fi), 1e-4);
        // The noon shadow at the equinoxes just reaches the ellipse with a rod of M cos(fi);
        // summer noons need more, winter mornings less.
        const double h = std::stod(r.gnomon);
        EXPECT_GT(h, M * std::cos(fi));
        EXPECT_LT(h, M * (std::cos(fi) + std::sin(fi) * std::tan(23.44 * Grado)));
        EXPECT_NEAR(r.diseno.reloj.LongitudGnomon, h, 1e-4);
        TParametrosReloj vuelta;
        CopiaDisenoAParametros(r.diseno, vuelta);
        EXPECT_EQ(vuelta.EdTipo, TipoReloj::Analematico);
        EXPECT_EQ(vuelta.S, sur);
    }
}

TEST(Analematico, HourPointsAndDateScaleFollowTheFormulasInBothHemispheres) {
    for (const bool sur : {false, true}) {
        TParametrosReloj p = DisenoAnalematico("35", sur);
        p.EdSeparaciones2 = 1;
        const TCalculo r = CalculaDiseno(p, TDiseno{});
        ASSERT_TRUE(r.aceptado);
        // Winter time, one hour ahead of Greenwich: at 7.66 W the sun reaches every hour 7 to 19.
        const TAnalematico a = GeometriaAnalematica(r.diseno.reloj, r.diseno.mundo, r.diseno.correccion, true);
        const double fi = (sur ? -35.0 : 35.0) * Grado;
        ASSERT_FALSE(a.horas.empty());
        // Half hours from 7 to 19.
        EXPECT_EQ(a.horas.front().hora, 7.0);
        EXPECT_EQ(a.horas.back().hora, 19.0);
        EXPECT_EQ(a.horas.size(), 25u);
        for (const THoraAnalematica& h : a.horas) {
            const double H = (15.0 * (h.hora - 12.0 - 1.0) - 7.66) * Grado;
            EXPECT_NEAR(h.angulo, H, 1e-12);
            EXPECT_NEAR(h.punto.x, a.M * std::sin(H), 1e-9);
            EXPECT_NEAR(h.punto.y, a.M * std::sin(fi) * std::cos(H), 1e-9);
            EXPECT_EQ(h.entera, h.hora == std::trunc(h.hora));
        }
        // The noon point lies towards the pole the shadow points to: north, or south.
        EXPECT_EQ(a.horas[14].punto.y > 0.0, !sur);
        ASSERT_EQ(a.fechas.size(), 15u);
        for (const TFechaAnalematica& f : a.fechas) {
            EXPECT_EQ(f.punto.x, 0.0);
            EXPECT_NEAR(f.punto.y, a.M * std::tan(f.declinacion * Grado) * std::cos(fi), 1e-9);
        }
        // June puts the rod north of the centre in both hemispheres, the sun being north then.
        EXPECT_NEAR(a.fechas[13].declinacion, 23.45, 0.03);  // the fitted sun's solstice
        EXPECT_GT(a.fechas[13].punto.y, 0.0);
        EXPECT_NEAR(a.fechas[12].declinacion, 0.0, 0.01);
    }
}

// The independent model: libnova's sun over the place, a vertical rod on the date scale at the
// day's mark, and the direction of its shadow on level ground. The dial reads apparent time: at
// a legal time the shadow points to that legal time's hour point moved by the equation of time
// of the day, which the dial's own accurate sun gives.
TEST(Analematico, TheRodsShadowPassesThroughTheHourPointOfTheLegalTime) {
    struct Lugar {
        const char* nombre;
        const char* latitud;
        bool sur;
        double meridiano;
        int invierno;  // minutes ahead of the meridian's mean time
        const char* lonUni;
        const char* lonDec;
        bool oeste;
    } lugares[] = {
        {"Madrid, 40 N", "40", false, 0.0, 60, "3", "70", true},
        {"Oslo, 60 N", "60", false, 15.0, 0, "10", "75", false},
        {"Buenos Aires, 35 S", "35", true, -45.0, 0, "58", "38", true},
    };
    for (const Lugar& l : lugares) {
        TParametrosReloj p = DisenoAnalematico(l.latitud, l.sur);
        p.EdMeridiano = l.meridiano;
        p.EdAdelantoInvierno = l.invierno;
        p.EdLongitudUni = l.lonUni;
        p.EdLongitudDec = l.lonDec;
        p.W = l.oeste;
        p.E = !l.oeste;
        p.UnaHoraMas = true;  // the winter offset, all year: the clock a fixed number of hours ahead
        p.DosHorasMas = false;
        p.CheckSolPreciso = true;
        p.EdAnio = 2026;
        const TCalculo r = CalculaDiseno(p, TDiseno{});
        ASSERT_TRUE(r.aceptado) << l.nombre << r.rechazo.mensaje;
        const TDiseno& d = r.diseno;
        const TAnalematico a = GeometriaAnalematica(d.reloj, d.mundo, d.correccion, true);
        const double lat = l.sur ? -RadAGrados(d.reloj.Latitud) : RadAGrados(d.reloj.Latitud);
        const double lon = d.reloj.Longitud;
        const int adelanto = d.mundo.AdelantoInviernoMin;
        const TSolDelAnio& sol = TSolDelAnio::DelAnio(2026);
        double peor = 0.0;
        int comparados = 0;
        for (int k = 0; k < 50; ++k) {
            // Across the year, at legal times from 7:10 to 17:58.
            const int dia = 3 + k * 7;
            const double hora = 7.0 + 1.0 / 6.0 + std::fmod(k * 2.27, 10.8);
            int mes = 1, d0 = dia;
            while (d0 > DiasDelMes(2026, mes)) d0 -= DiasDelMes(2026, mes++);
            // Universal time: the legal time less the minutes ahead and the meridian's own hours.
            const double ut = hora - adelanto / 60.0 - l.meridiano / 15.0;
            const double unix = 1767225600.0 + (dia - 1) * 86400.0 + ut * 3600.0;
            const double jd = DiaJulianoUnix(unix);
            ln_equ_posn j2000{}, equ{};
            ln_get_solar_equ_coords(jd, &j2000);
            ln_get_equ_prec(&j2000, jd, &equ);
            ln_lnlat_posn lugar{lon, lat};
            ln_hrz_posn hrz{};
            ln_get_hrz_from_equ(&equ, &lugar, jd, &hrz);
            if (hrz.alt < 3.0) continue;  // a shadow too long to read
            // libnova's azimuth counts from the south towards the west; the shadow points away
            // from the sun.
            const double sombra = RadAGrados(std::atan2(std::sin(hrz.az * Grado), std::cos(hrz.az * Grado)));
            const TPuntoSuelo g = PosicionGnomonAnalematico(
                a.M, a.latitud, DeclinacionDelDia(d.mundo, 2026, mes, d0, lon) * Grado);
            const double eot = sol.EcuacionTiempo(dia + ut / 24.0);
            const double H = AnguloDeHoraLegal(hora, adelanto, d.correccion) + eot / 4.0 * Grado;
            const TPuntoSuelo q = PuntoHoraAnalematico(a.M, a.latitud, H);
            // Azimuth of the rod-to-point direction in libnova's sense, from the south to the west.
            const double haciaPunto = RadAGrados(std::atan2(-(q.x - g.x), -(q.y - g.y)));
            // The shadow runs from the rod away from the sun: azimuth + 180.
            peor = std::max(peor, DiferenciaAngular(haciaPunto, sombra + 180.0));
            ++comparados;
        }
        EXPECT_GE(comparados, 40) << l.nombre;
        EXPECT_LT(peor, 0.2) << l.nombre;
        std::cout << l.nombre << ": worst " << peor << " degrees over " << comparados << " instants\n";
    }
}

// With the true sun the date scale's marks are the sun's declination at the place's noon of
// each first of the month, and at the solstices its extremes, as the second ephemeris has them.
TEST(Analematico, TheTrueSunsDateMarksAgreeWithTheSecondEphemeris) {
    TParametrosReloj p = DisenoAnalematico("40", false);
    p.CheckSolPreciso = true;
    p.EdAnio = 2026;
    const TCalculo r = CalculaDiseno(p, TDiseno{});
    ASSERT_TRUE(r.aceptado);
    const TAnalematico a = GeometriaAnalematica(r.diseno.reloj, r.diseno.mundo, r.diseno.correccion, false);
    const double lon = r.diseno.reloj.Longitud;
    double peor = 0.0;
    for (const TFechaAnalematica& f : a.fechas) {
        if (f.tipo != EFechaAnalematica::PrimeroDeMes) continue;
        int dia = 1;
        for (int m = 1; m < f.mes; ++m) dia += DiasDelMes(2026, m);
        // Noon at the place, in UT.
        const double jd = DiaJulianoUnix(1767225600.0 + (dia - 1) * 86400.0 + (12.0 - lon / 15.0) * 3600.0);
        ln_equ_posn j2000{}, equ{};
        ln_get_solar_equ_coords(jd, &j2000);
        ln_get_equ_prec(&j2000, jd, &equ);
        peor = std::max(peor, std::fabs(f.declinacion - equ.dec));
    }
    // Interpolated between the days' 0 h values: well within what a rod's thickness shows.
    EXPECT_LT(peor, 0.02);
    EXPECT_NEAR(a.declinacionMax, 23.436, 0.005);
    EXPECT_NEAR(a.declinacionMin, -23.436, 0.005);
}
