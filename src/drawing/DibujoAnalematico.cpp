// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/DibujoAnalematico.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "drawing/DibujoInterno.h"
#include "drawing/Plantilla.h"
#include "drawing/TextosDibujo.h"
#include "formulas/formulas.h"
#include "formulas/hemisferio.h"

namespace {
void Capa(const TContextoDibujo& c, const char* nombre) {
    if (c.avisoCapa) c.avisoCapa(nombre);
}

double Escala(const TContextoDibujo& c) { return Divide(c.reloj.MarcoAncho, c.reloj.Anchura); }

// A line in ground centimetres. DibujaLinea mirrors a southern polar dial's face; this dial's
// geometry is already the ground's own, so the mirror is undone first.
void Linea(TContextoDibujo& c, TPuntoSuelo a, TPuntoSuelo b) {
    const TPuntoMarcoSuelo p = SueloAMarco(c, a), q = SueloAMarco(c, b);
    const double W = c.reloj.MarcoAncho;
    DibujaLinea(c, Hemisferio::XEnCara(p.x, W, c.mundo.Sur), p.y, Hemisferio::XEnCara(q.x, W, c.mundo.Sur), q.y);
}

void Circulo(TContextoDibujo& c, TPuntoSuelo centro, double radio) {
    constexpr int Lados = 24;
    TPuntoSuelo anterior{centro.x + radio, centro.y};
    for (int k = 1; k <= Lados; ++k) {
        const double a = 2.0 * Pi * k / Lados;
        const TPuntoSuelo p = k == Lados ? TPuntoSuelo{centro.x + radio, centro.y}
                                         : TPuntoSuelo{centro.x + radio * std::cos(a), centro.y + radio * std::sin(a)};
        Linea(c, anterior, p);
        anterior = p;
    }
    TerminaCurva(c);
}

// Device units per point of letters, as the labels of each target take them.
double UnidadesPorPunto(const TContextoDibujo& c) {
    switch (c.destino) {
    case EDestino::Pantalla: return 96.0 / 72.0;
    case EDestino::Impresora: return PuntosPorPulgadaPagina / 72.0;
    case EDestino::Plantilla: return Plantilla::AltoLetra(1);
    default: return 1.0;
    }
}

// A frame point on the device.
void AlDispositivo(const TContextoDibujo& c, double& x, double& y) {
    const TEncuadre& e = c.encuadre;
    if (!e.mueve) return;
    x = x * e.escala + e.dx;
    y = y * e.escala + e.dy;
}

// Letters `alto` cm tall on the ground, in the target's points. At real size a text height the
// design asks for (mm of the capitals, about 0.73 of the letters' size) takes its place.
int Letra(const TContextoDibujo& c, double alto) {
    if (c.destino == EDestino::Plantilla && c.mundo.AlturaTexto > 0.0)
        return std::clamp(Redondea(c.mundo.AlturaTexto / 0.73 / 25.4 * 72.0), 6, 4000);
    const double unidades = alto * Escala(c) * c.encuadre.escala;
    return std::clamp(Redondea(unidades / UnidadesPorPunto(c)), 6, 4000);
}

// A text whose box is placed by `ancla` (0 left, 0.5 centre, 1 right) at ground point p, its
// middle at p's height. The DXF export carries no texts.
void Texto(TContextoDibujo& c, TPuntoSuelo p, const std::string& texto, double ancla, int puntos) {
    TLienzo* l = c.lienzo;
    if (!l || c.destino == EDestino::DXF || c.destino == EDestino::Ninguno) return;
    l->PonTamanoLetra(puntos);
    const TPuntoMarcoSuelo m = SueloAMarco(c, p);
    double x = m.x, y = m.y;
    AlDispositivo(c, x, y);
    const double em = puntos * UnidadesPorPunto(c);
    const int medido = l->AnchoTexto(texto);
    // Figures and small letters are about 0.6 of the letters' size wide.
    const double ancho = medido > 0 ? medido : 0.6 * em * static_cast<double>(texto.size());
    x -= ancla * ancho;
    y -= 0.6 * em;
    if (std::fabs(x) > 1e6 || std::fabs(y) > 1e6) return;
    l->Texto(Redondea(x), Redondea(y), texto);
}

std::string Numero(double hora) {
    while (hora <= 0.0) hora += 24.0;
    while (hora > 24.0) hora -= 24.0;
    return std::to_string(static_cast<long long>(std::nearbyint(hora)));
}

const char* NombreMes(int mes) {
    static const char* const nombres[12] = {
        QT_TRANSLATE_NOOP("Dibujo", "ene"), QT_TRANSLATE_NOOP("Dibujo", "feb"), QT_TRANSLATE_NOOP("Dibujo", "mar"),
        QT_TRANSLATE_NOOP("Dibujo", "abr"), QT_TRANSLATE_NOOP("Dibujo", "may"), QT_TRANSLATE_NOOP("Dibujo", "jun"),
        QT_TRANSLATE_NOOP("Dibujo", "jul"), QT_TRANSLATE_NOOP("Dibujo", "ago"), QT_TRANSLATE_NOOP("Dibujo", "sep"),
        QT_TRANSLATE_NOOP("Dibujo", "oct"), QT_TRANSLATE_NOOP("Dibujo", "nov"), QT_TRANSLATE_NOOP("Dibujo", "dic")};
    return nombres[std::clamp(mes, 1, 12) - 1];
}

std::string TextoEstacion(EFechaAnalematica t) {
    switch (t) {
    case EFechaAnalematica::Equinoccio: return TextoDibujo(QT_TRANSLATE_NOOP("Dibujo", "Equinoccios"));
    case EFechaAnalematica::SolsticioJunio: return TextoDibujo(QT_TRANSLATE_NOOP("Dibujo", "Solsticio de junio"));
    case EFechaAnalematica::SolsticioDiciembre:
        return TextoDibujo(QT_TRANSLATE_NOOP("Dibujo", "Solsticio de diciembre"));
    case EFechaAnalematica::PrimeroDeMes: break;
    }
    return {};
}

void Fechas(TContextoDibujo& c, const TAnalematico& a) {
    using namespace Analematico;
    Capa(c, "fechas");
    PonPlumaCurva(c, 1, Colores::Negro, 2);
    const double fi = a.latitud;
    const TPuntoSuelo sur = PosicionGnomonAnalematico(a.M, fi, GradosARad(a.declinacionMin));
    const TPuntoSuelo norte = PosicionGnomonAnalematico(a.M, fi, GradosARad(a.declinacionMax));
    Linea(c, sur, norte);
    TerminaCurva(c);
    for (const TFechaAnalematica& f : a.fechas) {
        const TPuntoSuelo p = f.punto;
        if (f.tipo == EFechaAnalematica::PrimeroDeMes) {
            // January to June, the sun going north, on the east side; July to December on the west.
            const double lado = f.mes <= 6 ? 1.0 : -1.0;
            Linea(c, p, {p.x + lado * LargoMarcaMes * a.M, p.y});
        } else {
            Linea(c, {p.x - LargoMarcaEstacion * a.M, p.y}, {p.x + LargoMarcaEstacion * a.M, p.y});
        }
        TerminaCurva(c);
    }
}

void Rotulos(TContextoDibujo& c, const TAnalematico& a) {
    using namespace Analematico;
    Capa(c, "rotulos");
    PonPlumaCurva(c, 1, Colores::Negro, 1);
    // Far north or south the scale shortens with cos(latitude): its names shrink with it, so that
    // six of them still fit each side.
    const double largo = std::fabs(PosicionGnomonAnalematico(a.M, a.latitud, GradosARad(a.declinacionMax)).y -
                                   PosicionGnomonAnalematico(a.M, a.latitud, GradosARad(a.declinacionMin)).y);
    const int puntos = Letra(c, std::min(AltoFecha * a.M, largo / 10.0));
    for (const TFechaAnalematica& f : a.fechas) {
        const TPuntoSuelo p = f.punto;
        if (f.tipo == EFechaAnalematica::PrimeroDeMes) {
            const double lado = f.mes <= 6 ? 1.0 : -1.0;
            Texto(c, {p.x + lado * (LargoMarcaMes + 0.015) * a.M, p.y}, "1 " + TextoDibujo(NombreMes(f.mes)),
                  lado > 0 ? 0.0 : 1.0, puntos);
        } else {
            // Further out, past the months' names.
            Texto(c, {p.x + 0.2 * a.M, p.y}, TextoEstacion(f.tipo), 0.0, puntos);
        }
    }
}

void Horas(TContextoDibujo& c, const TAnalematico& a) {
    using namespace Analematico;
    Capa(c, "horas solares");
    // The ellipse itself, thin, under the points.
    PonPlumaCurva(c, 1, Colores::Rojo, 1);
    constexpr int Muestras = 360;
    TPuntoSuelo anterior = PuntoHoraAnalematico(a.M, a.latitud, 0.0);
    for (int k = 1; k <= Muestras; ++k) {
        const TPuntoSuelo p = k == Muestras ? PuntoHoraAnalematico(a.M, a.latitud, 0.0)
                                            : PuntoHoraAnalematico(a.M, a.latitud, 2.0 * Pi * k / Muestras);
        Linea(c, anterior, p);
        anterior = p;
    }
    TerminaCurva(c);
    const int puntos = Letra(c, AltoNumero * a.M);
    const double b = a.m > 0.0 ? a.m : a.M;
    for (const THoraAnalematica& h : a.horas) {
        if (h.entera)
            PonPlumaCurva(c, 2, Colores::Rojo, 5);
        else
            PonPlumaCurva(c, 1, Colores::Azul, 1);
        Circulo(c, h.punto, (h.entera ? RadioHora : RadioFraccion) * a.M);
        if (!h.entera) continue;
        // The number stands outside the ellipse, along its normal at the point.
        double nx = h.punto.x / (a.M * a.M), ny = h.punto.y / (b * b);
        const double n = std::hypot(nx, ny);
        if (n > 0.0) {
            nx /= n;
            ny /= n;
        } else {
            nx = 0.0;
            ny = 1.0;
        }
        const double d = DistanciaNumero * a.M;
        std::string texto = Numero(h.hora);
        if (h.otra != h.hora) texto += "/" + Numero(h.otra);
        Texto(c, {h.punto.x + d * nx, h.punto.y + d * ny}, texto, 0.5, puntos);
    }
}

// North: an arrow near the frame's north-east corner, and its letter.
void Norte(TContextoDibujo& c, const TAnalematico& a) {
    Capa(c, "cruz");
    PonPlumaCurva(c, 1, Colores::Negro, 2);
    const double x = 0.42 * a.ancho, y0 = 0.25 * a.alto, largo = 0.15 * a.alto;
    const TPuntoSuelo pie{x, y0}, punta{x, y0 + largo};
    Linea(c, pie, punta);
    TerminaCurva(c);
    Linea(c, {x - 0.2 * largo, punta.y - 0.3 * largo}, punta);
    Linea(c, punta, {x + 0.2 * largo, punta.y - 0.3 * largo});
    TerminaCurva(c);
    Texto(c, {x, punta.y + 0.12 * largo}, TextoDibujo(QT_TRANSLATE_NOOP("Dibujo", "N")), 0.5,
          Letra(c, 0.15 * largo + Analematico::AltoFecha * a.M));
}
}  // namespace

TPuntoMarcoSuelo SueloAMarco(const TContextoDibujo& c, const TPuntoSuelo& p) {
    const double s = Escala(c);
    return {c.reloj.MarcoAncho / 2.0 + p.x * s, c.reloj.MarcoAlto / 2.0 - p.y * s};
}

TPuntoSuelo MarcoASuelo(const TContextoDibujo& c, double x, double y) {
    const double s = Escala(c);
    return {(x - c.reloj.MarcoAncho / 2.0) / s, (c.reloj.MarcoAlto / 2.0 - y) / s};
}

void DibujaAnalematico(TContextoDibujo& c) {
    const TAnalematico a = GeometriaAnalematicaSinAltura(c.reloj, c.mundo, c.correccion, c.dispositivos.unaHoraMas);
    if (!(a.M > 0.0)) throw EFalloCalculo();
    // The date scale is where the gnomon stands: drawn whatever the date-line options say.
    Fechas(c, a);
    Horas(c, a);
    Rotulos(c, a);
    Norte(c, a);
    if (c.lienzo) c.lienzo->PonTamanoLetra(8);
}
