// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/Analematico.h"

#include <algorithm>
#include <cmath>

#include "data/SolPreciso.h"
#include "formulas/formulas.h"

namespace {
const int PrimerDia[12] = {1, 32, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335};

int DiaDelAnio(int anio, int mes, int dia) {
    return PrimerDia[mes - 1] + dia - 1 + (mes > 2 && anio != 0 && Bisiesto(anio) ? 1 : 0);
}

// The declination of a day of the year (1 = 1 January) at noon `longitud` degrees east.
double DeclinacionDeDia(const TDatosMundo& m, int anio, int dia, double longitud) {
    if (!m.SolPreciso) return DeclinacionDia(std::clamp(dia, 1, 365));
    return TSolDelAnio::DelAnio(anio).Declinacion(dia + 0.5 - longitud / 360.0);
}

double Declinacion(const TDatosMundo& m, double longitudEcliptica, double mes) {
    if (!m.SolPreciso) return DeclinacionMes(mes);
    return TSolDelAnio::DelAnio(m.Anio).DeclinacionEnLongitud(longitudEcliptica);
}

TAnalematico Geometria(const TDatosReloj& r, const TDatosMundo& m, double correccion, bool unaHoraMas,
                       bool conAltura) {
    TAnalematico a;
    a.latitud = m.Sur ? -r.Latitud : r.Latitud;
    a.ancho = std::fabs(r.Anchura);
    a.alto = std::fabs(r.Altura);
    a.M = SemiejeAnalematico(a.ancho, a.alto, a.latitud);
    a.m = SemiejeMenorAnalematico(a.M, a.latitud);
    const double longitud = r.Longitud;

    // The date scale: the first of each month, the equinoxes and the solstices.
    for (int mes = 1; mes <= 12; ++mes) {
        TFechaAnalematica f;
        f.mes = mes;
        f.declinacion = DeclinacionDeDia(m, m.Anio, DiaDelAnio(m.Anio, mes, 1), longitud);
        a.fechas.push_back(f);
    }
    a.fechas.push_back({EFechaAnalematica::Equinoccio, 0, Declinacion(m, 0.0, 1.0), {}});
    a.fechas.push_back({EFechaAnalematica::SolsticioJunio, 0, Declinacion(m, 90.0, 4.0), {}});
    a.fechas.push_back({EFechaAnalematica::SolsticioDiciembre, 0, Declinacion(m, 270.0, 10.0), {}});
    a.declinacionMin = a.declinacionMax = 0.0;
    for (TFechaAnalematica& f : a.fechas) {
        f.punto = PosicionGnomonAnalematico(a.M, a.latitud, GradosARad(f.declinacion));
        a.declinacionMin = std::min(a.declinacionMin, f.declinacion);
        a.declinacionMax = std::max(a.declinacionMax, f.declinacion);
    }

    // The hour points, at the legal hours of the design, where the sun can stand on some day.
    const int elegido = unaHoraMas ? m.AdelantoInviernoMin : m.AdelantoVeranoMin;
    const int adelanto = m.DobleEscala ? m.AdelantoInviernoMin : elegido;
    const double diferencia = m.DobleEscala ? (m.AdelantoVeranoMin - m.AdelantoInviernoMin) / 60.0 : 0.0;
    const int pasos = std::clamp(r.Separaciones, 0, 4) + 1;
    const int primera = 12 + std::clamp(r.HoraInicio, -8, 0), ultima = 12 + std::clamp(r.HoraFinal, 0, 9);
    const double limite = -std::tan(std::fabs(a.latitud)) * std::tan(GradosARad(Analematico::DeclinacionExtrema));
    for (int k = primera * pasos; k <= ultima * pasos; ++k) {
        THoraAnalematica h;
        h.hora = static_cast<double>(k) / pasos;
        h.otra = h.hora + diferencia;
        h.entera = k % pasos == 0;
        h.angulo = AnguloDeHoraLegal(h.hora, adelanto, correccion);
        if (std::fabs(h.angulo) >= Pi || std::cos(h.angulo) <= limite) continue;
        h.punto = PuntoHoraAnalematico(a.M, a.latitud, h.angulo);
        a.horas.push_back(h);
    }

    if (!conAltura) return a;
    // The height each whole hour point needs on each day the sun is up there.
    std::vector<double> necesarias;
    const int dias = m.SolPreciso ? TSolDelAnio::DelAnio(m.Anio).DiasDelAnio() : 365;
    for (int dia = 1; dia <= dias; ++dia) {
        const double delta = GradosARad(DeclinacionDeDia(m, m.Anio, dia, longitud));
        const TPuntoSuelo g = PosicionGnomonAnalematico(a.M, a.latitud, delta);
        for (const THoraAnalematica& h : a.horas) {
            if (!h.entera) continue;
            const TSolSuelo s = SolSobreSuelo(a.latitud, h.angulo, delta);
            if (s.arriba <= 0.0) continue;
            necesarias.push_back(AlturaHastaPunto(g, h.punto, s));
        }
    }
    a.altura = AlturaQueAlcanza(std::move(necesarias), ParteDelAnioQueAlcanza);
    return a;
}
}  // namespace

double AnguloDeHoraLegal(double hora, int adelantoMin, double correccion) {
    return GradosARad(15.0 * (hora - 12.0) - adelantoMin / 4.0 + correccion);
}

double DeclinacionDelDia(const TDatosMundo& m, int anio, int mes, int dia, double longitud) {
    // The scale is drawn for the design's year (or the fitted sun's year without 29 February).
    (void)anio;
    mes = std::clamp(mes, 1, 12);
    const int anioEscala = m.SolPreciso ? m.Anio : 0;
    return DeclinacionDeDia(m, anioEscala, DiaDelAnio(anioEscala, mes, dia), longitud);
}

TAnalematico GeometriaAnalematica(const TDatosReloj& r, const TDatosMundo& m, double correccion, bool unaHoraMas) {
    return Geometria(r, m, correccion, unaHoraMas, true);
}

TAnalematico GeometriaAnalematicaSinAltura(const TDatosReloj& r, const TDatosMundo& m, double correccion,
                                           bool unaHoraMas) {
    return Geometria(r, m, correccion, unaHoraMas, false);
}
