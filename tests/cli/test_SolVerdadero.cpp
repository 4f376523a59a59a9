// SPDX-License-Identifier: GPL-3.0-or-later
// "Sol verdadero": the mean-time curves and the date lines of the accurate sun of a year, held
// against a second ephemeris (libnova) and the 3-D model on every sampled day of the year and
// every whole legal hour; the same check on the dial's fitted sun shows its December errors.
#include <gtest/gtest.h>

#include <libnova/julian_day.h>
#include <libnova/precession.h>
#include <libnova/sidereal_time.h>
#include <libnova/solar.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "drawing/Ayuda.h"
#include "drawing/Modelo3D.h"
#include "cli/Ejecuta.h"
#include "data/Datos.h"
#include "data/DatosMundo.h"
#include "data/Geometria.h"
#include "data/Husos.h"
#include "data/SolPreciso.h"
#include "data/SombraGnomon.h"
#include "drawing/Dibujo.h"
#include "formulas/hemisferio.h"

namespace {
using TTramo = std::pair<TPunto2, TPunto2>;

// The point of the segments nearest p.
TPunto2 MasCercano(TPunto2 p, const std::vector<TTramo>& tramos) {
    double mejor = 1e300;
    TPunto2 r{p.x + 1e6, p.y};
    for (const TTramo& t : tramos) {
        const double dx = t.second.x - t.first.x, dy = t.second.y - t.first.y;
        const double l2 = dx * dx + dy * dy;
        const double u = std::clamp(l2 > 0 ? ((p.x - t.first.x) * dx + (p.y - t.first.y) * dy) / l2 : 0.0, 0.0, 1.0);
        const TPunto2 q{t.first.x + u * dx, t.first.y + u * dy};
        const double d = std::hypot(p.x - q.x, p.y - q.y);
        if (d < mejor) mejor = d, r = q;
    }
    return r;
}

// The DXF export of the design the run left, each layer's segments apart.
std::vector<TTramo> TramosDeCapa(const std::string& capa, bool invierno = false) {
    std::ostringstream os;
    TDispositivos d;
    d.dxf = &os;
    d.unaHoraMas = invierno;
    std::vector<std::pair<std::string, std::size_t>> inicios;
    TContextoDibujo c = ContextoDeDatos(EDestino::DXF, d);
    c.avisoCapa = [&](const std::string& nombre) { inicios.emplace_back(nombre, os.str().size()); };
    EXPECT_TRUE(DibujaReloj(c));
    const std::string todo = os.str();
    std::string parte;
    for (std::size_t i = 0; i < inicios.size(); ++i)
        if (inicios[i].first == capa) {
            const std::size_t fin = i + 1 < inicios.size() ? inicios[i + 1].second : todo.size();
            // Keep whole entities: from the first POLYLINE of the layer.
            parte += todo.substr(inicios[i].second, fin - inicios[i].second);
        }
    std::vector<TTramo> tramos;
    for (const TPolilinea& q : LeePolilineas(parte, c.reloj.MarcoAlto))
        for (std::size_t i = 0; i + 1 < q.v.size(); ++i) tramos.push_back({q.v[i], q.v[i + 1]});
    return tramos;
}

// Whose sun the real shadow is cast by: the program's accurate one (ERFA, itself held against
// libnova in the data tests), or libnova's, whose declination runs up to 0.0055 degrees short
// of ERFA's at the solstices (it has no nutation in obliquity).
enum class TEfemeride { Erfa, Libnova };

// The tip's shadow of the sun at a Julian date (UT), by the 3-D model, in the frame of the run.
bool Sombra(double jd, TPunto2& p, TEfemeride e) {
    const bool sur = DatosMundo.Sur;
    double horario = 0.0, declinacion = 0.0;  // degrees
    if (e == TEfemeride::Libnova) {
        ln_equ_posn j2000{}, equ{};
        ln_get_solar_equ_coords(jd, &j2000);
        ln_get_equ_prec(&j2000, jd, &equ);
        horario = ln_get_apparent_sidereal_time(jd) * 15.0 + Datos.Longitud - equ.ra;
        declinacion = equ.dec;
    } else {
        TPosicionSol s{};
        const double latitud = Datos.Latitud * 180.0 / Pi;
        if (!CalculaSolPrecisoJuliano(jd, sur ? -latitud : latitud, Datos.Longitud, s)) return false;
        horario = s.AnguloHorario;
        declinacion = s.Declinacion;
    }
    const double h = horario * Pi / 180.0;
    const double d = (sur ? -declinacion : declinacion) * Pi / 180.0;
    const double fi = Datos.Latitud, D = Datos.Declinacion, L = Datos.LongitudGnomon, cx = Datos.CentroX;
    const TPared pared{fi, D, L, cx};
    if (pared.Sol(h, d).z <= 0.0 || !pared.Sombra(h, d, p)) return false;
    p.x = Hemisferio::XEnCara(p.x, Datos.MarcoAncho, sur);
    return p.x >= 0 && p.x <= Datos.MarcoAncho && p.y >= 0 && p.y <= Datos.MarcoAlto;
}

struct TPeor {
    double minutos = 0.0;
    int dia = 0, hora = 0, comprobados = 0;
    double diciembre = 0.0;  // worst from 1 December on
    double distancia = 0.0;  // the farthest the shadow ever stays from every curve, frame units
};

// Every sampled day of the year and every whole legal hour of the dial: how far, in minutes
// of the shadow's own motion, the real shadow falls from the nearest mean-time curve.
TPeor DesviacionCurvas(int anio, bool invierno, TEfemeride e = TEfemeride::Erfa) {
    const std::vector<TTramo> tramos = TramosDeCapa("horas", invierno);
    EXPECT_GT(tramos.size(), 500u);
    const int desfase = SegundosSobreUT(DatosMundo, invierno);
    const int legal = static_cast<int>(std::floor((invierno ? DatosMundo.AdelantoInviernoMin : DatosMundo.AdelantoVeranoMin) / 60.0 + 0.5));
    ln_date enero{anio, 1, 1, 0, 0, 0.0};
    const double jd0 = ln_get_julian_day(&enero);
    TPeor r;
    for (int dia = 1; dia <= 365; ++dia) {
        for (int t = Datos.HoraInicio; t <= Datos.HoraFinal; ++t) {
            // The whole legal hour of the curve of mean hour t, and its universal time.
            const double horaLegal = 12.0 + t + legal;
            const double jd = jd0 + (dia - 1) + (horaLegal * 3600.0 - desfase) / 86400.0;
            TPunto2 p{}, a{}, b{};
            if (!Sombra(jd, p, e) || !Sombra(jd - 60.0 / 86400.0, a, e) || !Sombra(jd + 60.0 / 86400.0, b, e)) continue;
            // The dial reads the time along the shadow's own path: the part of the way to the
            // nearest curve that runs along it, in minutes of its motion; what is left across
            // is a distance on the face.
            const TPunto2 v{(b.x - a.x) / 2.0, (b.y - a.y) / 2.0};
            const double porMinuto = std::hypot(v.x, v.y);
            const TPunto2 q = MasCercano(p, tramos);
            const TPunto2 w{q.x - p.x, q.y - p.y};
            const double m = std::fabs(w.x * v.x + w.y * v.y) / (porMinuto * porMinuto);
            const double cruzado = std::fabs(w.x * v.y - w.y * v.x) / porMinuto;
            r.distancia = std::max(r.distancia, cruzado);
            if (m > r.minutos) r = {m, dia, t, r.comprobados, r.diciembre, r.distancia};
            if (dia >= 335) r.diciembre = std::max(r.diciembre, m);
            ++r.comprobados;
        }
    }
    return r;
}

struct TCasoDiseno {
    const char* nombre;
    std::vector<std::string> campos;
    bool invierno;
};

const TCasoDiseno Disenos[] = {
    {"Madrid, south wall", {"EdZona=Europe/Madrid", "EdLatitudUni=40", "EdLatitudDec=42", "EdLongitudUni=3", "EdLongitudDec=70"}, false},
    {"Madrid, winter time, wall 30 west",
     {"EdZona=Europe/Madrid", "EdLatitudUni=40", "EdLatitudDec=42", "EdLongitudUni=3", "EdLongitudDec=70", "WD=1",
      "EdDeclinacionUni=30", "UnaHoraMas=1"},
     true},
    {"Sydney, north wall 20 east",
     {"EdZona=Australia/Sydney", "S=1", "EdLatitudUni=33", "EdLatitudDec=87", "E=1", "EdLongitudUni=151",
      "EdLongitudDec=21", "EdDeclinacionUni=20"},
     false},
    {"Lord Howe, summer +0:30",
     {"EdZona=Australia/Lord_Howe", "S=1", "EdLatitudUni=31", "EdLatitudDec=55", "E=1", "EdLongitudUni=159",
      "EdLongitudDec=8"},
     false},
    {"Delhi, +5:30", {"EdZona=Asia/Kolkata", "EdLatitudUni=28", "EdLatitudDec=61", "E=1", "EdLongitudUni=77", "EdLongitudDec=21"}, true},
};

class SolVerdadero : public ConCarpeta {
protected:
    SolVerdadero() : ConCarpeta("orvanto-solverdadero") {}
    void Disena(const TCasoDiseno& d, bool preciso) {
        std::vector<std::string> a = d.campos;
        a.insert(a.end(), {"EdSeparaciones2=0", "EdPrecision2=9", "EdHoraInicio=5", "EdHoraFinal=8",
                           preciso ? "CheckSolPreciso=1" : "CheckSolPreciso=0", "EdAnio=2026", "--png",
                           (carpeta / "a.png").string()});
        const Resultado r = Ejecuta(a);
        ASSERT_EQ(r.estado, 0) << d.nombre << ": " << r.errores;
        ASSERT_EQ(DatosMundo.SolPreciso, preciso);
        // The file the run left holds no hour correction: the longitude from the meridian.
        CorreccionHoraria = DiferenciaDeLongitud(Datos.Longitud, DatosMundo.Meridiano);
    }
};

TEST_F(SolVerdadero, MeanTimeCurvesWithinATenthOfAMinuteAllYear) {
    for (const TCasoDiseno& d : Disenos) {
        Disena(d, true);
        const TPeor r = DesviacionCurvas(2026, d.invierno);
        std::printf("%-34s true sun: worst %.4f min (day %d, hour %d), December %.4f, nearest %.3f, %d checked\n",
                    d.nombre, r.minutos, r.dia, r.hora + 12, r.diciembre, r.distancia, r.comprobados);
        EXPECT_GE(r.comprobados, 800) << d.nombre;
        EXPECT_LE(r.minutos, 0.1) << d.nombre << " day " << r.dia << " hour " << r.hora;
        // What is left across the shadow's path: a tenth of a unit (0.15 mm on a 1 m dial).
        EXPECT_LE(r.distancia, 0.1) << d.nombre;
        // The second ephemeris agrees as far as its own solstice error lets it.
        const TPeor n = DesviacionCurvas(2026, d.invierno, TEfemeride::Libnova);
        std::printf("%-34s      libnova: worst %.4f min (day %d), across %.3f\n", d.nombre, n.minutos, n.dia, n.distancia);
        EXPECT_LE(n.minutos, 0.2) << d.nombre;
        EXPECT_LE(n.distancia, 0.6) << d.nombre;
    }
}

TEST_F(SolVerdadero, TheFittedSunShowsItsDecemberErrors) {
    double peor = 0.0;
    for (const TCasoDiseno& d : Disenos) {
        Disena(d, false);
        const TPeor r = DesviacionCurvas(2026, d.invierno);
        std::printf("%-34s fitted sun: worst %.4f min (day %d, hour %d), December %.4f, off the curves %.3f\n",
                    d.nombre, r.minutos, r.dia, r.hora + 12, r.diciembre, r.distancia);
        peor = std::max(peor, r.diciembre);
        // Minutes off in December, where the real shadow leaves the curves' ends.
        EXPECT_GT(r.diciembre, 1.0) << d.nombre;
    }
    EXPECT_GT(peor, 3.0);
}
}  // namespace

namespace {
struct TInstante {
    const char* nombre;
    int anio, mes, dia, hora, minuto;
};

// The farthest the real shadow falls from the date lines at the given instants (UT).
double DesviacionFechas(const std::vector<TInstante>& instantes, int& vistos) {
    const std::vector<TTramo> fechas = TramosDeCapa("fechas");
    EXPECT_GT(fechas.size(), 100u);
    double peor = 0.0;
    vistos = 0;
    for (const TInstante& i : instantes) {
        ln_date f{i.anio, i.mes, i.dia, i.hora, i.minuto, 0.0};
        TPunto2 p{};
        if (!Sombra(ln_get_julian_day(&f), p, TEfemeride::Erfa)) continue;
        const TPunto2 q = MasCercano(p, fechas);
        peor = std::max(peor, std::hypot(p.x - q.x, p.y - q.y));
        ++vistos;
    }
    return peor;
}
}  // namespace

// The solstices and equinoxes of 2026 (UT, to the minute, from the almanac): the shadow runs
// on the true sun's solstice lines all that day and crosses the equinox line at the instant;
// the fitted sun's solstice lines lie beyond where the shadow ever goes.
TEST_F(SolVerdadero, TheRealShadowRunsOnTheSolsticeAndEquinoxLines) {
    const struct {
        const TCasoDiseno* diseno;
        std::vector<TInstante> instantes;
    } casos[] = {
        {&Disenos[0],
         {{"March equinox", 2026, 3, 20, 14, 46}, {"June solstice 11 h", 2026, 6, 21, 11, 0},
          {"June solstice 12 h", 2026, 6, 21, 12, 0}, {"June solstice 14 h", 2026, 6, 21, 14, 0},
          {"December solstice 10 h", 2026, 12, 21, 10, 0}, {"December solstice 13 h", 2026, 12, 21, 13, 0}}},
        {&Disenos[2],
         {{"September equinox", 2026, 9, 23, 0, 5}, {"June solstice 0 h", 2026, 6, 21, 0, 0},
          {"June solstice 3 h", 2026, 6, 21, 3, 0}, {"December solstice 23 h", 2026, 12, 21, 23, 0},
          {"December solstice 2 h", 2026, 12, 22, 2, 0}}},
    };
    for (const auto& c : casos) {
        Disena(*c.diseno, true);
        int vistos = 0;
        const double verdadero = DesviacionFechas(c.instantes, vistos);
        EXPECT_EQ(vistos, static_cast<int>(c.instantes.size())) << c.diseno->nombre;
        Disena(*c.diseno, false);
        std::vector<TInstante> solsticios;
        for (const TInstante& i : c.instantes)
            if (std::string(i.nombre).find("solstice") != std::string::npos) solsticios.push_back(i);
        const double ajustado = DesviacionFechas(solsticios, vistos);
        std::printf("%-34s shadow off the date lines: %.3f (true sun), %.3f (fitted sun, solstices)\n",
                    c.diseno->nombre, verdadero, ajustado);
        // The lines are traced as chords of the hyperbolas: a few hundredths of a unit.
        EXPECT_LE(verdadero, 0.1) << c.diseno->nombre;
        EXPECT_GT(ajustado, 4.0 * verdadero + 0.1) << c.diseno->nombre;
    }
}
