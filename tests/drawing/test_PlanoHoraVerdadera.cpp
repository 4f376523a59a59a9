// SPDX-License-Identifier: GPL-3.0-or-later
// Dials on any plane keep the clock's own options: the true sun of a year, minutes ahead past
// the whole hour, a meridian with decimals and both legal times. Checked against the
// independent model of Modelo3DPlano.h, fed with the sun straight from ERFA at each instant.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "Ayuda.h"
#include "Modelo3DPlano.h"
#include "data/SolPreciso.h"
#include "drawing/DibujoPlano.h"
#include "formulas/hemisferio.h"

namespace {
constexpr double Enero2026 = 1767225600.0;  // 2026-01-01T00:00Z

struct TCaso {
    const char* nombre;
    double latitud, declinacion, inclinacion;  // degrees; declination east positive
    double longitud;                           // east positive
    double meridiano;
    int adelanto;  // minutes, both seasons
};

TParametrosReloj ParametrosDe(const TCaso& c, bool solPreciso, int anio = 2026) {
    TParametrosReloj p;
    auto pon = [](double v, std::string& uni, std::string& dec) {
        const long centesimas = std::lround(std::fabs(v) * 100.0);
        uni = std::to_string(centesimas / 100);
        dec = std::to_string(centesimas % 100 / 10) + std::to_string(centesimas % 10);
    };
    pon(c.latitud, p.EdLatitudUni, p.EdLatitudDec);
    pon(c.longitud, p.EdLongitudUni, p.EdLongitudDec);
    p.E = c.longitud >= 0;
    p.W = !p.E;
    pon(c.declinacion, p.EdDeclinacionUni, p.EdDeclinacionDec);
    p.ED = c.declinacion >= 0;
    p.WD = !p.ED;
    p.EdInclinacion = std::to_string(static_cast<int>(c.inclinacion));
    p.EdMeridiano = c.meridiano;
    p.EdAdelantoInvierno = c.adelanto;
    p.EdAdelantoVerano = c.adelanto;
    p.EdSeparaciones2 = 0;
    p.CheckSolPreciso = solPreciso;
    p.EdAnio = anio;
    return p;
}

// The design of p, drawn once on the screen so that it has its frame.
void Prepara(const TParametrosReloj& p) {
    PreparaDiseno(p);
    TLienzoGrabador g;
    TDispositivos d;
    d.lienzo = &g;
    ASSERT_TRUE(DibujaReloj("pantalla", d));
}

TPlanoModelo Modelo(const TCaso& c) {
    const TPlanoDibujo p = PlanoDeDiseno(Datos, DatosMundo, Datos.MarcoAncho, Datos.MarcoAlto);
    return {c.latitud, c.declinacion, c.inclinacion, p.d.pieX, p.d.pieY, p.d.altura};
}


// The clock's reading of the curve t: its whole hours ahead, the minutes past taken off the line.
double HoraLegal(double t, int adelanto) { return 12.0 + t + std::floor(adelanto / 60.0); }

// The curves t of the whole year, as the dial draws its two half years.
std::vector<TPolilinea> Curvas(int t, int adelanto) {
    Datos.HoraInicio = t;
    Datos.HoraFinal = t;
    std::vector<TPolilinea> todas;
    for (const auto& medio : {Hemisferio::InviernoPrimavera(false), Hemisferio::VeranoOtono(false)}) {
        const int ultimo = DatosMundo.SolPreciso && medio.ultimo == 360 ? 365 : medio.ultimo;
        const auto pol = LeePolilineas(
            DXFDe([&](TContextoDibujo& c) { DibujaHorasPlano(c, medio.primero, ultimo, adelanto); }), Datos.MarcoAlto);
        todas.insert(todas.end(), pol.begin(), pol.end());
    }
    return todas;
}

const TCaso CasosVerdaderos[] = {
    {"horizontal_40N", 40, 0, 90, -5.5, 0, 60},
    {"reclinado_30_declinante_20O_45N", 45, -20, 30, -5.5, 0, 60},
    {"horizontal_40N_mas_5_30", 40, 0, 90, -5.5, 0, 330},
};

// With the true sun every vertex of a mean-time curve is the tip's shadow of the ERFA sun at
// the legal hour of one day of the year: hour angle within 0.1 minute, declination too.
TEST(PlanoHoraVerdadera, CurvasSonLaSombraDelSolVerdaderoALaHoraLegal) {
    for (const TCaso& c : CasosVerdaderos) {
        SCOPED_TRACE(c.nombre);
        Prepara(ParametrosDe(c, true));
        ASSERT_TRUE(DatosMundo.SolPreciso);
        ASSERT_TRUE(EsPlanoGeneral(Datos, DatosMundo));
        int vistos = 0;
        double peorHora = 0.0, peorDeclinacion = 0.0;
        for (int t : {-3, 0, 2}) {
            const auto pol = Curvas(t, c.adelanto);
            const TPlanoModelo m = Modelo(c);
            const double ut = HoraLegal(t, c.adelanto) - c.adelanto / 60.0 - c.meridiano / 15.0;
            std::vector<TPosicionSol> soles;
            for (int d = -6; d <= 366; ++d) {
                TPosicionSol s{};
                ASSERT_TRUE(CalculaSolPreciso(Enero2026 + (d - 1) * 86400.0 + ut * 3600.0, c.latitud, c.longitud, s));
                soles.push_back(s);
            }
            for (const TPolilinea& q : pol)
                for (const TPunto2& v : q.v) {
                    if (!EnMarco(v, 1e-3)) continue;  // cut at the frame: between two days
                    const double h = m.HoraDe(v) * 180.0 / Pi, delta = m.DeclinacionDe(v) * 180.0 / Pi;
                    double mejor = 1e300, dh = 0.0, dd = 0.0;
                    for (const TPosicionSol& s : soles) {
                        const double eh = std::fabs(std::remainder(h - s.AnguloHorario, 360.0)),
                                     ed = std::fabs(delta - s.Declinacion);
                        if (eh + ed < mejor) mejor = eh + ed, dh = eh, dd = ed;
                    }
                    peorHora = std::max(peorHora, dh * 4.0);  // minutes
                    peorDeclinacion = std::max(peorDeclinacion, dd);
                    ++vistos;
                }
        }
        EXPECT_LE(peorHora, 0.1) << "minutes";
        EXPECT_LE(peorDeclinacion, 0.1 / 4.0) << "degrees";
        EXPECT_GE(vistos, 50);
    }
}

// The declination at which the ERFA sun turns, over days desde..hasta of 2026, hour by hour.
double DeclinacionExtrema(int desde, int hasta, bool maxima) {
    double e = maxima ? -90.0 : 90.0;
    for (int i = desde * 24; i <= hasta * 24; ++i) {
        TPosicionSol s{};
        EXPECT_TRUE(CalculaSolPreciso(Enero2026 + (i - 24) * 3600.0, 40.0, 0.0, s));
        e = maxima ? std::max(e, s.Declinacion) : std::min(e, s.Declinacion);
    }
    return e;
}

// With the true sun the equinox and solstice lines are the shadows of the real sun's
// declinations of that year.
TEST(PlanoHoraVerdadera, FechasEnLosSolsticiosYEquinocciosVerdaderos) {
    const double junio = DeclinacionExtrema(165, 178, true), diciembre = DeclinacionExtrema(348, 362, false);
    const struct {
        int mes;
        double declinacion;
    } fechas[] = {{1, 0.0}, {4, junio}, {7, 0.0}, {10, diciembre}};
    for (const TCaso& c : {CasosVerdaderos[0], CasosVerdaderos[1]}) {
        SCOPED_TRACE(c.nombre);
        Prepara(ParametrosDe(c, true));
        const TPlanoModelo m = Modelo(c);
        for (const auto& f : fechas) {
            const auto pol =
                LeePolilineas(DXFDe([&](TContextoDibujo& k) { DibujaFechasPlano(k, f.mes, f.mes); }), Datos.MarcoAlto);
            int vistos = 0;
            double peor = 0.0;
            for (const TPolilinea& q : pol)
                for (const TPunto2& v : q.v) {
                    if (!EnMarco(v, 1e-3)) continue;
                    peor = std::max(peor, std::fabs(m.DeclinacionDe(v) * 180.0 / Pi - f.declinacion));
                    ++vistos;
                }
            // The fitted year is 0.004 degrees off the 2026 solstices; the equinox line is
            // traced a thousandth of a degree away, as on a wall.
            EXPECT_LE(peor, 0.0015) << "month position " << f.mes;
            EXPECT_GE(vistos, 10) << "month position " << f.mes;
        }
    }
}

// Minutes ahead past the hour and a meridian with decimals move the mean-time curves of the
// fitted sun to where the model puts the clock's hour: India's +5:30 as minutes ahead of
// Greenwich, and as the 82.5 degrees meridian at Kolkata's latitude (the tropics).
TEST(PlanoHoraVerdadera, MediaHoraDeAdelantoLlevaLasCurvasALaHoraLegal) {
    const TCaso casos[] = {
        {"horizontal_40N_mas_5_30", 40, 0, 90, -5.5, 0, 330},
        {"horizontal_40N_menos_3_30", 40, 0, 90, -5.5, 0, -210},
        {"horizontal_kolkata_meridiano_82_5", 22.57, 0, 90, 88.37, 82.5, 0},
    };
    for (const TCaso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Prepara(ParametrosDe(c, false));
        ASSERT_TRUE(EsPlanoGeneral(Datos, DatosMundo));
        int vistos = 0;
        double peor = 0.0;
        for (int t : {-3, 0, 2}) {
            const auto pol = Curvas(t, c.adelanto);
            const TPlanoModelo m = Modelo(c);
            // Local mean time when the clock reads its hour, then the sun's hour angle.
            const double media = HoraLegal(t, c.adelanto) - c.adelanto / 60.0 - c.meridiano / 15.0 + c.longitud / 15.0;
            for (const TPolilinea& q : pol)
                for (const TPunto2& v : q.v) {
                    if (!EnMarco(v, 1e-3)) continue;
                    double mejor = 1e300;
                    for (int d = -6; d <= 360; ++d) {
                        const double h = GradosARad(15.0 * (media - 12.0) + EcuacionTiempo(d) / 4.0);
                        TPunto2 s;
                        if (m.Sombra(h, GradosARad(DeclinacionDia(d)), s)) mejor = std::min(mejor, std::hypot(s.x - v.x, s.y - v.y));
                    }
                    peor = std::max(peor, mejor);
                    ++vistos;
                }
        }
        EXPECT_LE(peor, 1.0);
        EXPECT_GE(vistos, 50);
    }
}

// The hour numbers of a drawing on the screen, with where they are written.
std::vector<TTrazo> Numeros(const TParametrosReloj& p) {
    PreparaDiseno(p);
    TLienzoGrabador g;
    TDispositivos d;
    d.lienzo = &g;
    d.unaHoraMas = p.UnaHoraMas;
    std::vector<TTrazo> numeros;
    EXPECT_TRUE(DibujaConCapas(EDestino::Pantalla, d, [&](const std::string& capa) { g.Marca(capa); }));
    std::string capa;
    for (const TTrazo& t : g.Trazos()) {
        if (t.tipo == ETrazo::Marca) capa = t.texto;
        if (t.tipo == ETrazo::Texto && capa == "horas solares") numeros.push_back(t);
    }
    return numeros;
}

// Both legal times: the noon line carries the winter clock's number at the end the winter sun
// casts (farther from the foot on a horizontal dial) and the summer one at the other.
TEST(PlanoHoraVerdadera, DobleEscalaNumeraCadaExtremoConSuHoraLegal) {
    TCaso c{"horizontal_40N", 40, 0, 90, -5.5, 0, 60};
    TParametrosReloj p = ParametrosDe(c, false);
    p.EdAdelantoVerano = 120;
    p.UnaHoraMas = true;
    p.DosHorasMas = false;
    const std::vector<TTrazo> sencillos = Numeros(p);
    p.CheckDobleEscala = true;
    const std::vector<TTrazo> dobles = Numeros(p);
    ASSERT_TRUE(EsPlanoGeneral(Datos, DatosMundo));
    ASSERT_GE(sencillos.size(), 5u);
    const TPlanoDibujo plano = PlanoDeDiseno(Datos, DatosMundo, Datos.MarcoAncho, Datos.MarcoAlto);
    const double pieX = plano.d.pieX + Datos.MarcoIzquierda, pieY = plano.d.pieY + Datos.MarcoArriba;
    auto enMediodia = [&](const std::vector<TTrazo>& v) {
        std::vector<TTrazo> r;
        for (const TTrazo& t : v)
            if (std::fabs(t.x1 - pieX) <= 1.5) r.push_back(t);
        return r;
    };
    const auto uno = enMediodia(sencillos);
    ASSERT_GE(uno.size(), 1u);
    for (const TTrazo& t : uno) EXPECT_EQ(t.texto, "1");  // a 12-hour dial: 13 h
    const auto dos = enMediodia(dobles);
    ASSERT_EQ(dos.size(), 2u);
    const TTrazo& invierno = std::fabs(dos[0].y1 - pieY) > std::fabs(dos[1].y1 - pieY) ? dos[0] : dos[1];
    const TTrazo& verano = &invierno == &dos[0] ? dos[1] : dos[0];
    EXPECT_EQ(invierno.texto, "1");
    EXPECT_EQ(verano.texto, "2");
}
}  // namespace
