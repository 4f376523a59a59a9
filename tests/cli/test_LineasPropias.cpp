// SPDX-License-Identifier: GPL-3.0-or-later
// The lines dialists ask for, against the independent model of Modelo3DPlano.h and a second
// ephemeris (libnova): every vertex of an Italian, Babylonian or temporary hour line is where
// the model's tip casts its shadow, with the sun up and on the face, at that count of hours
// from the model's own sunrise or sunset; every such shadow inside the frame is drawn; the
// chosen dates' lines lie at that day's declination; the hour lines corrected for longitude
// are the legal clock's hours at the meridian's mean time. On a wall, a horizontal dial, a
// reclining plane and southern dials, in whole-hour and half-hour zones.
#include <gtest/gtest.h>

#include <libnova/julian_day.h>
#include <libnova/precession.h>
#include <libnova/solar.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "cli/Ejecuta.h"
#include "data/DatosMundo.h"
#include "data/Geometria.h"
#include "data/Husos.h"
#include "drawing/Ayuda.h"
#include "drawing/DibujoPlano.h"
#include "drawing/LineasPropias.h"
#include "drawing/Modelo3DPlano.h"
#include "formulas/formulas.h"

namespace {
constexpr double Grado = Pi / 180.0;
constexpr double MinutosMax = 0.5;  // of time, on every vertex

struct TCaso {
    const char* nombre;
    std::vector<std::string> campos;
    double latitud, longitud;  // degrees, south and west negative
    double declinacion;        // the face's turn from facing the equator, east positive
    double inclinacion;
};

const TCaso Casos[] = {
    {"wall 10E, Madrid winter (whole hours)",
     {"EdZona=Europe/Madrid", "EdLatitudUni=40", "EdLatitudDec=42", "EdLongitudUni=3", "EdLongitudDec=70",
      "EdDeclinacionUni=10", "UnaHoraMas=1"},
     40.42, -3.70, 10, 0},
    {"horizontal, Delhi at meridian 75 +0:30 (half hours)",
     {"EdLatitudUni=28", "EdLatitudDec=61", "E=1", "EdLongitudUni=77", "EdLongitudDec=21", "EdMeridiano=75",
      "EdAdelantoInvierno=+0:30", "EdAdelantoVerano=+0:30", "EdInclinacion=90"},
     28.61, 77.21, 0, 90},
    {"reclining 30, 20W, 45N, Madrid summer",
     {"EdZona=Europe/Madrid", "EdLatitudUni=45", "EdLatitudDec=0", "EdLongitudUni=7", "EdLongitudDec=66", "WD=1",
      "EdDeclinacionUni=20", "EdInclinacion=30"},
     45.0, -7.66, -20, 30},
    {"southern north wall 20E, Sydney",
     {"EdZona=Australia/Sydney", "S=1", "EdLatitudUni=33", "EdLatitudDec=87", "E=1", "EdLongitudUni=151",
      "EdLongitudDec=21", "EdDeclinacionUni=20"},
     -33.87, 151.21, 20, 0},
    {"southern horizontal, Adelaide at meridian 135 +0:30 (half hours)",
     {"S=1", "EdLatitudUni=34", "EdLatitudDec=93", "E=1", "EdLongitudUni=138", "EdLongitudDec=60",
      "EdMeridiano=135", "EdAdelantoInvierno=+0:30", "EdAdelantoVerano=+1:30", "EdInclinacion=90"},
     -34.93, 138.60, 0, 90},
};
void PrintTo(const TCaso& c, std::ostream* os) { *os << c.nombre; }

using TTramo = std::pair<TPunto2, TPunto2>;

// The DXF export of the design the run left, the polylines of one layer.
std::vector<TPolilinea> PolilineasDeCapa(const std::string& capa) {
    std::ostringstream os;
    TDispositivos d;
    d.dxf = &os;
    std::vector<std::pair<std::string, std::size_t>> inicios;
    TContextoDibujo c = ContextoDeDatos(EDestino::DXF, d);
    c.avisoCapa = [&](const std::string& nombre) { inicios.emplace_back(nombre, os.str().size()); };
    EXPECT_TRUE(DibujaReloj(c));
    const std::string todo = os.str();
    std::string parte;
    for (std::size_t i = 0; i < inicios.size(); ++i)
        if (inicios[i].first == capa) {
            const std::size_t fin = i + 1 < inicios.size() ? inicios[i + 1].second : todo.size();
            parte += todo.substr(inicios[i].second, fin - inicios[i].second);
        }
    return LeePolilineas(parte, c.reloj.MarcoAlto);
}

double DistanciaATramos(TPunto2 p, const std::vector<TPolilinea>& pol) {
    double mejor = 1e300;
    for (const TPolilinea& q : pol)
        for (std::size_t i = 0; i + 1 < q.v.size(); ++i) mejor = std::min(mejor, DistanciaASegmento(p, q.v[i], q.v[i + 1]));
    return mejor;
}

// The real dial as the model sees it: the real latitude and face, the tip where the drawing
// put it (on a southern face mirrored, as the dial is seen).
TPlanoModelo Modelo(const TCaso& c) {
    double pieX, pieY, altura;
    if (EsPlanoGeneral(Datos, DatosMundo)) {
        const TPlanoDibujo p = PlanoDeDiseno(Datos, DatosMundo, Datos.MarcoAncho, Datos.MarcoAlto);
        pieX = p.d.pieX, pieY = p.d.pieY, altura = p.d.altura;
    } else {
        // The vertical dial's record: the style from the centre (CentroX, 0) along the substyle.
        const double L = Datos.LongitudGnomon, e = Datos.AnguloEstilar, s = Datos.AnguloSubestilar;
        pieX = Datos.CentroX - L * std::cos(e) * std::sin(s);
        pieY = L * std::cos(e) * std::cos(s);
        altura = L * std::sin(e);
    }
    const bool sur = c.latitud < 0;
    return {c.latitud, sur ? 180.0 - c.declinacion : c.declinacion, c.inclinacion,
            sur ? Datos.MarcoAncho - pieX : pieX, pieY, altura};
}

// The model's own sunset hour angle for declination d (radians): where the sun's height
// crosses zero, by halving; false on a day without sunrise.
bool OcasoModelo(const TPlanoModelo& m, double d, double& H0) {
    double lo = 0.0, hi = Pi;
    if (m.Sol(lo, d).z <= 0.0 || m.Sol(hi, d).z > 0.0) return false;
    for (int k = 0; k < 60; ++k) {
        const double x = (lo + hi) / 2.0;
        (m.Sol(x, d).z > 0.0 ? lo : hi) = x;
    }
    H0 = (lo + hi) / 2.0;
    return true;
}

// The count of system s for the sun at h, d, and the minutes of time one unit of it lasts.
bool Cuenta(ESistemaHorario s, const TPlanoModelo& m, double h, double d, double& k, double& minutos) {
    double H0 = 0.0;
    if (!OcasoModelo(m, d, H0)) return false;
    const double hora = 15.0 * Grado;
    switch (s) {
    case ESistemaHorario::Babilonico: k = (h + H0) / hora, minutos = 60.0; break;
    case ESistemaHorario::Italico: k = 24.0 + (h - H0) / hora, minutos = 60.0; break;
    case ESistemaHorario::Temporario: k = 6.0 * (h + H0) / H0, minutos = H0 / 6.0 / hora * 60.0; break;
    }
    return true;
}
// The hour angle at count k, the inverse.
double HoraDeCuenta(ESistemaHorario s, double k, double H0) {
    const double hora = 15.0 * Grado;
    switch (s) {
    case ESistemaHorario::Babilonico: return -H0 + k * hora;
    case ESistemaHorario::Italico: return H0 + (k - 24.0) * hora;
    case ESistemaHorario::Temporario: return -H0 + k * H0 / 6.0;
    }
    return 0.0;
}

class LineasPropias : public ConCarpeta, public ::testing::WithParamInterface<TCaso> {
protected:
    LineasPropias() : ConCarpeta("orvanto-lineaspropias") {}
    void Disena(std::vector<std::string> extra) {
        std::vector<std::string> a = GetParam().campos;
        a.insert(a.end(), extra.begin(), extra.end());
        a.insert(a.end(), {"--png", (carpeta / "a.png").string()});
        const Resultado r = Ejecuta(a);
        ASSERT_EQ(r.estado, 0) << r.errores;
        // The file the run left holds no hour correction: the longitude from the meridian.
        CorreccionHoraria = DiferenciaDeLongitud(Datos.Longitud, DatosMundo.Meridiano);
    }
};

TEST_P(LineasPropias, HorasItalicasBabilonicasYTemporariasSonLaSombraALaHoraDeSuCuenta) {
    Disena({"CheckItalicas=1", "CheckBabilonicas=1", "CheckTemporarias=1"});
    const TPlanoModelo m = Modelo(GetParam());
    const struct {
        ESistemaHorario s;
        const char* capa;
        int ultima;
    } sistemas[] = {{ESistemaHorario::Italico, "italicas", 23},
                    {ESistemaHorario::Babilonico, "babilonicas", 23},
                    {ESistemaHorario::Temporario, "temporarias", 11}};
    for (const auto& s : sistemas) {
        const std::vector<TPolilinea> pol = PolilineasDeCapa(s.capa);
        double peor = 0.0;
        int vertices = 0;
        for (const TPolilinea& q : pol)
            for (const TPunto2& p : q.v) {
                const double h = m.HoraDe(p), d = m.DeclinacionDe(p);
                TPunto2 sombra{};
                ASSERT_TRUE(m.Sol(h, d).z > 0.0 && m.Sombra(h, d, sombra)) << s.capa << " " << p.x << "," << p.y;
                ASSERT_NEAR(Distancia(sombra, p), 0.0, 1e-3);
                double k = 0.0, minutos = 0.0;
                ASSERT_TRUE(Cuenta(s.s, m, h, d, k, minutos));
                peor = std::max(peor, std::fabs(k - std::nearbyint(k)) * minutos);
                ++vertices;
            }
        std::printf("%-58s %-11s %4d vertices, worst %.4f min\n", GetParam().nombre, s.capa, vertices, peor);
        EXPECT_GE(vertices, 60) << s.capa;
        EXPECT_LE(peor, MinutosMax) << s.capa;
        // Every shadow the model casts well inside the frame at a count is on a drawn line.
        double lejos = 0.0;
        int dentro = 0;
        for (int k = 1; k <= s.ultima; ++k)
            for (double dg = -23.0; dg <= 23.0; dg += 1.0) {
                double H0 = 0.0;
                if (!OcasoModelo(m, dg * Grado, H0)) continue;
                TPunto2 p{};
                const double h = HoraDeCuenta(s.s, k, H0);
                if (!m.Sombra(h, dg * Grado, p) || !EnMarco(p, 2.0)) continue;
                ++dentro;
                lejos = std::max(lejos, DistanciaATramos(p, pol));
            }
        EXPECT_GE(dentro, 40) << s.capa;
        EXPECT_LE(lejos, 0.5) << s.capa;
    }
}

// libnova's declination of the sun (degrees, of date) at a Julian date.
double DeclinacionLibnova(double jd) {
    ln_equ_posn j2000{}, equ{};
    ln_get_solar_equ_coords(jd, &j2000);
    ln_get_equ_prec(&j2000, jd, &equ);
    return equ.dec;
}

TEST_P(LineasPropias, FechasPropiasALaDeclinacionDeSuDia) {
    const TCaso& c = GetParam();
    const TFechaPropia fechas[] = {{15, 3}, {4, 7}, {11, 11}, {29, 2}};
    for (const bool preciso : {false, true}) {
        Disena({"EdFechas=15-03,04-07,11-11,29-02", preciso ? "CheckSolPreciso=1" : "CheckSolPreciso=0", "EdAnio=2024"});
        ASSERT_EQ(DatosMundo.Fechas.size(), 4u);
        const TPlanoModelo m = Modelo(c);
        std::vector<double> esperadas;
        for (const TFechaPropia& f : fechas) {
            if (!preciso) {
                // The fitted sun of the design: its day number, 29 February between its neighbours.
                const int n[] = {74, 185, 315};
                esperadas.push_back(f.mes == 2 ? (DeclinacionDia(59) + DeclinacionDia(60)) / 2.0
                                               : DeclinacionDia(n[esperadas.size()]));
                continue;
            }
            // Noon of the place's mean time, that day of 2024.
            ln_date dia{2024, f.mes, f.dia, 0, 0, 0.0};
            esperadas.push_back(DeclinacionLibnova(ln_get_julian_day(&dia) + (12.0 - c.longitud / 15.0) / 24.0));
        }
        std::vector<int> vertices(esperadas.size(), 0);
        double peor = 0.0;
        for (const TPolilinea& q : PolilineasDeCapa("fechas propias"))
            for (const TPunto2& p : q.v) {
                const double d = m.DeclinacionDe(p) / Grado;
                std::size_t cerca = 0;
                for (std::size_t i = 1; i < esperadas.size(); ++i)
                    if (std::fabs(esperadas[i] - d) < std::fabs(esperadas[cerca] - d)) cerca = i;
                peor = std::max(peor, std::fabs(esperadas[cerca] - d));
                ++vertices[cerca];
            }
        std::printf("%-58s %s sun: dates within %.5f deg\n", c.nombre, preciso ? "true" : "fitted", peor);
        EXPECT_LE(peor, 0.01) << (preciso ? "true sun" : "fitted sun");
        for (std::size_t i = 0; i < vertices.size(); ++i) EXPECT_GE(vertices[i], 20) << "date " << i;
    }
}

TEST_P(LineasPropias, HorasCorregidasEnLongitudSonLaHoraLegalALaHoraMediaDelMeridiano) {
    const TCaso& c = GetParam();
    Disena({"CheckCorreccionLongitud=1", "EdSeparaciones2=1"});
    const TPlanoModelo m = Modelo(c);
    // Legal noon: the meridian's mean time the minutes ahead before it, the sun the place's
    // longitude from the meridian after it (no equation of time on straight lines).
    const int adelanto = DatosMundo.AdelantoVeranoMin;  // the runs leave the summer choice
    const double mediodia = (-15.0 * adelanto / 60.0 + c.longitud - DatosMundo.Meridiano) * Grado;
    const double paso = 7.5 * Grado;  // half hours
    double peor = 0.0;
    int enMediodia = 0, vertices = 0;
    for (const TPolilinea& q : PolilineasDeCapa("horas solares")) {
        // A line the frame leaves nothing of comes as one point at its corner, as it always has.
        if (q.v.size() == 2 && Distancia(q.v[0], q.v[1]) == 0.0) continue;
        for (const TPunto2& p : q.v) {
            const double h = m.HoraDe(p) - mediodia;
            const double resto = std::fabs(h - paso * std::nearbyint(h / paso));
            peor = std::max(peor, resto / (15.0 * Grado) * 60.0);
            if (std::fabs(h) < 0.1 * Grado) ++enMediodia;
            ++vertices;
        }
    }
    std::printf("%-58s corrected lines: %d vertices, worst %.4f min, %d on legal noon\n", c.nombre, vertices, peor,
                enMediodia);
    EXPECT_GE(vertices, 20);
    EXPECT_LE(peor, MinutosMax);
    EXPECT_GE(enMediodia, 2);
}

TEST_P(LineasPropias, LaLineaDelMediodiaLegalLlevaEl12EnLaPagina) {
    const TCaso& c = GetParam();
    Disena({"CheckCorreccionLongitud=1", "EdSeparaciones2=0"});
    TLienzoGrabador g;
    TDispositivos d;
    d.lienzo = &g;
    d.anchoPagina = 2480;
    d.altoPagina = 3508;
    ASSERT_TRUE(DibujaConCapas(EDestino::Impresora, d, {}));
    const TPlanoModelo m = Modelo(c);
    const double mediodia = (-15.0 * DatosMundo.AdelantoVeranoMin / 60.0 + c.longitud - DatosMundo.Meridiano) * Grado;
    int doce = 0, otros = 0;
    for (const TTrazo& t : g.De(ETrazo::Texto)) {
        const TPunto2 p{static_cast<double>(t.x1 - Datos.MarcoIzquierda), static_cast<double>(t.y1 - Datos.MarcoArriba)};
        if (!EnMarco(p, 1.0)) continue;
        // Within a minute of time of the legal noon line, the rounding to whole dots allowed.
        if (std::fabs(m.HoraDe(p) - mediodia) > 0.25 * Grado) continue;
        (t.texto == "12" ? doce : otros) += 1;
    }
    EXPECT_GE(doce, 1) << c.nombre;
    EXPECT_EQ(otros, 0) << c.nombre;
}

TEST_P(LineasPropias, ElMediodiaSoloEsUnaDeLasCurvasDeHoraMedia) {
    Disena({"CheckMediodia=0"});
    const std::vector<TPolilinea> todas = PolilineasDeCapa("horas");
    Disena({"CheckMediodia=1"});
    const std::vector<TPolilinea> sola = PolilineasDeCapa("horas");
    const TPlanoModelo m = Modelo(GetParam());
    std::size_t n = 0, total = 0;
    for (const TPolilinea& q : todas) total += q.v.size();
    // Mean noon of the meridian, the minutes past the whole hour before it; the equation of
    // time moves the curve by at most 16.5 minutes either way (and a cut at the frame a little more).
    const int minutos = ((DatosMundo.AdelantoVeranoMin % 60) + 60) % 60;
    const double media = (GetParam().longitud - DatosMundo.Meridiano - minutos / 4.0) * Grado;
    for (const TPolilinea& q : sola)
        for (const TPunto2& p : q.v) {
            ++n;
            EXPECT_LE(DistanciaATramos(p, todas), 1e-3);
            EXPECT_LE(std::fabs(m.HoraDe(p) - media), 17.0 / 4.0 * Grado);
        }
    EXPECT_GE(n, 50u);
    EXPECT_LT(n * 4, total);
}

// Each system's lines carry their own count, in their own colour: Italian hours past 12.
TEST_P(LineasPropias, CadaSistemaLlevaSuPropiaCuenta) {
    Disena({"CheckItalicas=1", "CheckBabilonicas=1", "CheckTemporarias=1"});
    TLienzoGrabador g;
    TDispositivos d;
    d.lienzo = &g;
    ASSERT_TRUE(DibujaReloj("pantalla", d));
    const struct {
        TColor color;
        int menor, mayor;  // the counts a day can show
    } sistemas[] = {{ColoresLineas::Italicas, 1, 23}, {ColoresLineas::Babilonicas, 1, 23}, {ColoresLineas::Temporarias, 1, 11}};
    int italicasDeTarde = 0;
    for (const auto& s : sistemas) {
        std::vector<int> cuentas;
        for (const TTrazo& t : g.De(ETrazo::Texto))
            if (t.color == s.color) cuentas.push_back(std::stoi(t.texto));
        ASSERT_GE(cuentas.size(), 5u);
        for (int k : cuentas) {
            EXPECT_GE(k, s.menor);
            EXPECT_LE(k, s.mayor);
        }
        // No count twice: one number a line.
        std::sort(cuentas.begin(), cuentas.end());
        EXPECT_EQ(std::adjacent_find(cuentas.begin(), cuentas.end()), cuentas.end());
        if (s.color == ColoresLineas::Italicas) italicasDeTarde = static_cast<int>(std::count_if(cuentas.begin(), cuentas.end(), [](int k) { return k > 12; }));
    }
    EXPECT_GE(italicasDeTarde, 3);
}

INSTANTIATE_TEST_SUITE_P(Disenos, LineasPropias, ::testing::ValuesIn(Casos), [](const auto& i) {
    std::string n = i.param.nombre;
    for (char& ch : n)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return n;
});
}  // namespace

namespace {
TEST(LineasPropiasOrden, UnaFechaQueNoEsDiaSeRechazaConSuMensaje) {
    for (const char* f : {"EdFechas=32-01", "EdFechas=15-03,,04-07", "EdFechas=1-1,2-2,3-3,4-4,5-5,6-6,7-7"}) {
        const Resultado r = Ejecuta({f});
        EXPECT_EQ(r.estado, 1) << f;
        EXPECT_EQ(r.errores, std::string(Mensaje::Fechas) + "\n") << f;
        EXPECT_EQ(r.salida, "") << f;
    }
    const Resultado r = Ejecuta({"EdFechas=04-07", "CheckItalicas=1"});
    EXPECT_EQ(r.estado, 0) << r.errores;
    EXPECT_TRUE(DatosMundo.Italicas);
    ASSERT_EQ(DatosMundo.Fechas.size(), 1u);
    EXPECT_EQ(DatosMundo.Fechas[0], (TFechaPropia{4, 7}));
}
}  // namespace
