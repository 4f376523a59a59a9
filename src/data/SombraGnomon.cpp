// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/SombraGnomon.h"

#include "formulas/hemisferio.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "data/Analematico.h"
#include "data/Formato.h"
#include "data/SolPreciso.h"
#include "formulas/formulas.h"
#include "formulas/plano_general.h"

namespace {
constexpr double Grado = 3.14159265358979323846 / 180.0;

// Days from 1970-01-01 of a Gregorian date (the civil-days count of the proleptic calendar).
long long DiasDesdeEpoca(int anio, int mes, int dia) {
    const long long y = anio - (mes <= 2 ? 1 : 0);
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const long long yoe = y - era * 400;
    const long long doy = (153 * (mes + (mes > 2 ? -3 : 9)) + 2) / 5 + dia - 1;
    const long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

void FechaDeDias(long long z, int& anio, int& mes, int& dia) {
    z += 719468;
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const long long doe = z - era * 146097;
    const long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long long mp = (5 * doy + 2) / 153;
    dia = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    mes = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    anio = static_cast<int>(yoe + era * 400 + (mes <= 2 ? 1 : 0));
}

bool Digitos(const std::string& t, std::size_t desde, std::size_t n, int& v) {
    v = 0;
    for (std::size_t i = desde; i < desde + n; ++i) {
        if (t[i] < '0' || t[i] > '9') return false;
        v = 10 * v + (t[i] - '0');
    }
    return true;
}
}  // namespace

int DiasDelMes(int anio, int mes) {
    static const int dias[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (mes < 1 || mes > 12) return 0;
    return dias[mes - 1] + (mes == 2 && Bisiesto(anio) ? 1 : 0);
}

bool LeeInstanteLegal(const std::string& t, TInstanteLegal& i) {
    if (t.size() != 16 || t[4] != '-' || t[7] != '-' || t[10] != 'T' || t[13] != ':') return false;
    TInstanteLegal r;
    if (!Digitos(t, 0, 4, r.anio) || !Digitos(t, 5, 2, r.mes) || !Digitos(t, 8, 2, r.dia) ||
        !Digitos(t, 11, 2, r.hora) || !Digitos(t, 14, 2, r.minuto))
        return false;
    if (r.anio < 1 || r.mes < 1 || r.mes > 12 || r.dia < 1 || r.dia > DiasDelMes(r.anio, r.mes) || r.hora > 23 ||
        r.minuto > 59)
        return false;
    i = r;
    return true;
}

std::string EscribeInstanteLegal(const TInstanteLegal& i) {
    char b[40];
    std::snprintf(b, sizeof b, "%04d-%02d-%02dT%02d:%02d", i.anio, i.mes, i.dia, i.hora, i.minuto);
    return b;
}

double SegundosUnixLegal(const TInstanteLegal& i, int adelanto) {
    const long long dias = DiasDesdeEpoca(i.anio, i.mes, i.dia);
    return static_cast<double>(dias * 86400LL + (i.hora - adelanto) * 3600LL + i.minuto * 60LL);
}

double SegundosUnixLegalSeg(const TInstanteLegal& i, int segundosAdelanto) {
    const long long dias = DiasDesdeEpoca(i.anio, i.mes, i.dia);
    return static_cast<double>(dias * 86400LL + i.hora * 3600LL + i.minuto * 60LL - segundosAdelanto);
}

TInstanteLegal InstanteLegalUnix(double segundosUnix, int adelanto) {
    return InstanteLegalUnixSeg(segundosUnix, adelanto * 3600);
}

TInstanteLegal InstanteLegalUnixSeg(double segundosUnix, int segundosAdelanto) {
    const long long s = static_cast<long long>(std::floor(segundosUnix)) + segundosAdelanto;
    long long dias = s / 86400, resto = s % 86400;
    if (resto < 0) {
        resto += 86400;
        --dias;
    }
    TInstanteLegal i;
    FechaDeDias(dias, i.anio, i.mes, i.dia);
    i.hora = static_cast<int>(resto / 3600);
    i.minuto = static_cast<int>(resto % 3600 / 60);
    return i;
}

TGeometriaSombra GeometriaSombra(const TDatosReloj& r, const TDatosMundo& m) {
    TGeometriaSombra g;
    g.declinacion = r.Declinacion;
    g.estilar = r.AnguloEstilar;
    g.subestilar = r.AnguloSubestilar;
    g.gnomon = r.LongitudGnomon;
    g.centroX = r.CentroX;
    if (EsAnalematico(m)) {
        g.analematico = true;
        g.latitud = m.Sur ? -r.Latitud : r.Latitud;
        g.escala = r.Anchura != 0.0 ? r.MarcoAncho / r.Anchura : 0.0;
        g.centroX = r.MarcoAncho / 2.0;
        g.centroY = r.MarcoAlto / 2.0;
        g.semieje = SemiejeAnalematico(std::fabs(r.Anchura), std::fabs(r.Altura), g.latitud);
        g.alturaCm = r.LongitudGnomon;
        g.anioSol = m.SolPreciso ? m.Anio : -1;
        return g;
    }
    if (EsPlanoGeneral(r.Latitud, r.Declinacion, m.Inclinacion)) {
        // The frame rule of the drawing on the frame the drawing left.
        g.plano = true;
        g.latitud = r.Latitud;
        g.inclinacion = GradosARad(m.Inclinacion);
        const TEjesPlano e = EjesPlano({g.latitud, g.declinacion, g.inclinacion});
        const TDisposicionPlano d = DisponPlano(e, g.latitud, std::fabs(static_cast<double>(r.MarcoAncho)),
                                                std::fabs(static_cast<double>(r.MarcoAlto)), r.HoraInicio, r.HoraFinal);
        if (d.valida) {
            g.pieX = d.pieX;
            g.pieY = d.pieY;
            g.altura = d.altura;
            g.paralelo = e.paralelo;
            g.centroX = e.paralelo ? d.pieX : d.pieX + d.altura * e.centroX;
            g.centroY = e.paralelo ? d.pieY : d.pieY + d.altura * e.centroY;
        }
    }
    return g;
}

namespace {
// The rod stands on the day's mark of the date scale: the day as the place's mean time has it.
TSombraPunta SombraVarilla(const TDatosReloj& r, TGeometriaSombra g, double segundosUnix) {
    TPosicionSol p{};
    if (!(g.escala > 0.0) || !std::isfinite(g.escala) || !std::isfinite(segundosUnix)) return {};
    if (!CalculaSolPreciso(segundosUnix, g.latitud / Grado, r.Longitud, p)) return {};
    const TInstanteLegal dia = InstanteLegalUnixSeg(segundosUnix, static_cast<int>(std::nearbyint(r.Longitud * 240.0)));
    TDatosMundo sol;
    sol.SolPreciso = g.anioSol >= 0;
    sol.Anio = std::max(0, g.anioSol);
    const double delta = DeclinacionDelDia(sol, dia.anio, dia.mes, dia.dia, r.Longitud) * Grado;
    const TPuntoSuelo pie = PosicionGnomonAnalematico(g.semieje, g.latitud, delta);
    g.varilla = true;
    g.pieX = g.centroX + pie.x * g.escala;
    g.pieY = g.centroY - pie.y * g.escala;
    g.altura = g.alturaCm * g.escala;
    const double az = p.Azimut * Grado, h = p.Altura * Grado;
    const TDireccionSol s{-std::sin(az) * std::cos(h), -std::cos(az) * std::cos(h), std::sin(h)};
    return SombraPunta(s, g);
}
}  // namespace

TSombraPunta SombraEnInstante(const TDatosReloj& r, const TGeometriaSombra& g, double segundosUnix, bool sur) {
    if (g.analematico) return SombraVarilla(r, g, segundosUnix);
    TPosicionSol p{};
    if (!CalculaSolPreciso(segundosUnix, (sur ? -r.Latitud : r.Latitud) / Grado, r.Longitud, p)) return {};
    // The azimuth counts from the south, positive towards the west.
    const double az = p.Azimut * Grado, h = p.Altura * Grado;
    TDireccionSol s{-std::sin(az) * std::cos(h), -std::cos(az) * std::cos(h), std::sin(h)};
    // The reflection in the equator keeps east and up and turns north into south.
    if (sur) s.norte = -s.norte;
    TSombraPunta punta = SombraPunta(s, g);
    if (punta.HaySol()) punta.x = Hemisferio::XEnCara(punta.x, r.MarcoAncho, sur);
    return punta;
}

int AdelantoSobreUT(const TDatosMundo& m, bool invierno) {
    return static_cast<int>(std::nearbyint(SegundosSobreUT(m, invierno) / 3600.0));
}

int SegundosSobreUT(const TDatosMundo& m, bool invierno) {
    // The meridian to the hundredth: 2.4 s steps, and whole seconds for every zone's meridian.
    const double c = std::isfinite(m.Meridiano) ? std::nearbyint(std::clamp(m.Meridiano, -180.0, 180.0) * 100.0) : 0.0;
    return static_cast<int>(std::nearbyint(c * 2.4)) + 60 * (invierno ? m.AdelantoInviernoMin : m.AdelantoVeranoMin);
}

std::string TextoSombra(const TSombraPunta& s) {
    if (!s.HaySol()) return "sin sol";
    return "sombra " + FormateaFijo(s.x, 2, 1) + " " + FormateaFijo(s.y, 2, 1);
}
