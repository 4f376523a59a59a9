// SPDX-License-Identifier: GPL-3.0-or-later
// The layers of each target, in their order: the outputs call these, and these call the layers.
#include "drawing/Dibujo.h"

#include <QImage>
#include <QPainter>
#include <QPageLayout>
#include <QPrinter>
#include <QRect>
#include <QString>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>
#include <utility>
#include <limits>
#include <memory>
#include <optional>

#include "data/FicheroSol.h"
#include "data/DatosMundo.h"
#include "data/SolPreciso.h"
#include "data/Geometria.h"
#include "data/Mensajes.h"
#include "drawing/DXF.h"
#include "drawing/DibujoInterno.h"
#include "drawing/DibujoAnalematico.h"
#include "drawing/DibujoPlano.h"
#include "drawing/LineasPropias.h"
#include "formulas/hemisferio.h"
#include "drawing/LienzoPantalla.h"
#include "drawing/Plantilla.h"
#include "drawing/Rotulos.h"
#include "Version.h"

namespace {

void Capa(const TContextoDibujo& c, const char* nombre) {
    if (c.avisoCapa) c.avisoCapa(nombre);
}

void Cruz(TContextoDibujo& c) {
    if (PlanoDelDibujo(c).general) {
        DibujaCruzPlano(c);
        return;
    }
    const double W = c.reloj.MarcoAncho, H = c.reloj.MarcoAlto;
    DibujaLinea(c, 0.95 * W / 2.0, 0.0, 1.05 * W / 2.0, 0.0);
    TerminaCurva(c);
    DibujaLinea(c, W / 2.0, -0.02 * H, W / 2.0, 0.02 * H);
    TerminaCurva(c);
}

// The substyle from the dial centre, `largo` device units downwards and, when `ambos`, as far
// upwards; each half clipped to the frame.
void Subestilo(TContextoDibujo& c, double largo, bool ambos) {
    if (PlanoDelDibujo(c).general) {
        DibujaSubestiloPlano(c);
        return;
    }
    const double s = c.reloj.AnguloSubestilar;
    const double ux = -std::sin(s), uy = std::cos(s);
    const double cx = c.reloj.CentroX;
    double x1 = cx, y1 = 0.0, x2 = cx + largo * ux, y2 = largo * uy;
    RecortaSegmento(c.reloj, x1, y1, x2, y2);
    DibujaLinea(c, x1, y1, x2, y2);
    if (!ambos) return;
    x1 = cx;
    y1 = 0.0;
    x2 = cx - largo * ux;
    y2 = -largo * uy;
    RecortaSegmento(c.reloj, x1, y1, x2, y2);
    DibujaLinea(c, x1, y1, x2, y2);
}

// The days of a half year; with the true sun the half that ends in late December runs to the
// year's last day.
Hemisferio::TMedioAno DiasDeMedioAno(const TContextoDibujo& c, Hemisferio::TMedioAno m) {
    if (c.mundo.SolPreciso && m.ultimo == 360) m.ultimo = TSolDelAnio::DelAnio(c.mundo.Anio).DiasDelAnio();
    return m;
}

void Fechas(TContextoDibujo& c) {
    if (!c.reloj.Hiperbolas) return;
    Capa(c, "fechas");
    if (PlanoDelDibujo(c).general) {
        DibujaFechasPlano(c, 1, 4);
        DibujaFechasPlano(c, 7, 10);
        return;
    }
    DibujaFechas(c, 1, 4);
    DibujaFechas(c, 7, 10);
}

void HorasSolares(TContextoDibujo& c) {
    if (PlanoDelDibujo(c).general) DibujaHorasSolaresPlano(c);
    else DibujaHorasSolares(c);
}

// The mean-time curves of a half year, at the whole hours of a legal time `adelantoMin`
// minutes ahead of the meridian's mean time.
void HorasDe(TContextoDibujo& c, Hemisferio::TMedioAno m, int adelantoMin) {
    m = DiasDeMedioAno(c, m);
    if (PlanoDelDibujo(c).general) {
        DibujaHorasPlano(c, m.primero, m.ultimo, adelantoMin);
        return;
    }
    DibujaHoras(c, m.primero, m.ultimo, adelantoMin);
}

void Curvas(TContextoDibujo& c) {
    Fechas(c);
    Capa(c, "horas solares");
    HorasSolares(c);
}

// The lines chosen beyond the equal hours and the zodiac, over the others; each names its own
// layer when it draws.
void LineasPropias(TContextoDibujo& c) {
    DibujaFechasPropias(c);
    DibujaHorasSistema(c, ESistemaHorario::Italico);
    DibujaHorasSistema(c, ESistemaHorario::Babilonico);
    DibujaHorasSistema(c, ESistemaHorario::Temporario);
}

// With both legal times each half year is drawn in its own: the one that holds winter in the
// winter time, the other in summer time.
void HorasMedias(TContextoDibujo& c) {
    const int elegido = c.dispositivos.unaHoraMas ? c.mundo.AdelantoInviernoMin : c.mundo.AdelantoVeranoMin;
    const bool doble = c.mundo.DobleEscala;
    if (c.reloj.InviernoPrimavera) {
        Capa(c, "horas");
        HorasDe(c, Hemisferio::InviernoPrimavera(c.mundo.Sur), doble ? c.mundo.AdelantoInviernoMin : elegido);
    }
    if (c.reloj.VeranoOtono) {
        Capa(c, "horas");
        HorasDe(c, Hemisferio::VeranoOtono(c.mundo.Sur), doble ? c.mundo.AdelantoVeranoMin : elegido);
    }
}

// With labelled dates the drawing goes through a canvas that keeps the lines' places; without,
// straight to the target, as it always has.
TLienzo& ConRotulos(TContextoDibujo& c, TLienzo& destino, std::optional<TLienzoEspia>& espia,
                    double unidadesPorPunto) {
    if (!c.mundo.Rotulos) return destino;
    return espia.emplace(destino, unidadesPorPunto);
}

void Rotula(TContextoDibujo& c, std::optional<TLienzoEspia>& espia, double puntos) {
    if (!espia) return;
    Capa(c, "rotulos");
    DibujaRotulos(c, *espia, puntos);
}

// The layers of each target, in their order. A new target gets its value in EDestino, its
// layer list here and its canvas in Dibuja below.
}  // namespace

void DibujaEnPantalla(TContextoDibujo& c, TLienzo& destino) {
    if (EsAnalematico(c.mundo)) {
        c.lienzo = &destino;
        if (c.enlace && c.enlace->HabilitaImprimir) c.enlace->HabilitaImprimir(false);
        Capa(c, "fondo");
        PintaFondo(c);
        destino.PonAnchoPluma(1);
        destino.PonColorPluma(Colores::Negro);
        Capa(c, "marco");
        DibujaMarco(c);
        DibujaAnalematico(c);
        if (c.enlace && c.enlace->HabilitaOrdenes) c.enlace->HabilitaOrdenes();
        return;
    }
    std::optional<TLienzoEspia> espia;
    TLienzo& lienzo = ConRotulos(c, destino, espia, 96.0 / 72.0);
    c.lienzo = &lienzo;
    if (c.enlace && c.enlace->HabilitaImprimir) c.enlace->HabilitaImprimir(false);
    Capa(c, "fondo");
    PintaFondo(c);
    lienzo.PonAnchoPluma(1);
    lienzo.PonColorPluma(Colores::Negro);
    Capa(c, "marco");
    DibujaMarco(c);
    Capa(c, "subestilo");
    lienzo.PonAnchoPluma(1);
    lienzo.PonEstiloPluma(EEstiloPluma::PuntoRaya);
    Subestilo(c, 0.8 * c.reloj.MarcoAlto, true);
    Capa(c, "cruz");
    lienzo.PonAnchoPluma(1);
    lienzo.PonEstiloPluma(EEstiloPluma::Continua);
    Cruz(c);
    Curvas(c);
    HorasMedias(c);
    LineasPropias(c);
    Rotula(c, espia, 7);
    if (c.enlace && c.enlace->HabilitaOrdenes) c.enlace->HabilitaOrdenes();
}

void DibujaEnPagina(TContextoDibujo& c, TLienzo& destino) {
    if (EsAnalematico(c.mundo)) {
        c.lienzo = &destino;
        Capa(c, "marco");
        DibujaMarco(c);
        Capa(c, "leyenda");
        destino.PonAnchoPluma(2);
        DibujaLeyenda(c);
        DibujaAnalematico(c);
        return;
    }
    std::optional<TLienzoEspia> espia;
    TLienzo& lienzo = ConRotulos(c, destino, espia, PuntosPorPulgadaPagina / 72.0);
    c.lienzo = &lienzo;
    Capa(c, "marco");
    DibujaMarco(c);
    Capa(c, "cruz");
    lienzo.PonAnchoPluma(1);
    Cruz(c);
    Capa(c, "subestilo");
    lienzo.PonAnchoPluma(1);
    lienzo.PonEstiloPluma(EEstiloPluma::PuntoRaya);
    Subestilo(c, c.reloj.MarcoAlto, false);
    Capa(c, "leyenda");
    lienzo.PonEstiloPluma(EEstiloPluma::Continua);
    lienzo.PonAnchoPluma(2);
    DibujaLeyenda(c);
    Curvas(c);
    HorasMedias(c);
    LineasPropias(c);
    Rotula(c, espia, 6);
}

void DibujaEnPlantilla(TContextoDibujo& c, TLienzo& destino) {
    if (EsAnalematico(c.mundo)) {
        c.lienzo = &destino;
        Capa(c, "marco");
        DibujaMarco(c);
        DibujaAnalematico(c);
        return;
    }
    std::optional<TLienzoEspia> espia;
    TLienzo& lienzo = ConRotulos(c, destino, espia, Plantilla::AltoLetra(1));
    c.lienzo = &lienzo;
    Capa(c, "marco");
    DibujaMarco(c);
    Capa(c, "subestilo");
    PonPlumaCurva(c, 1, Colores::Negro, 1);
    lienzo.PonEstiloPluma(EEstiloPluma::PuntoRaya);
    Subestilo(c, c.reloj.MarcoAlto, false);
    Capa(c, "cruz");
    lienzo.PonEstiloPluma(EEstiloPluma::Continua);
    Cruz(c);
    // Hour numbers as tall, for the frame, as on the screen, or as the maker asks.
    const double altura = c.mundo.AlturaTexto;
    if (altura > 0.0) lienzo.PonTamanoLetraReal(Plantilla::PuntosDeAltura(altura));
    else lienzo.PonTamanoLetra(std::clamp(Redondea(0.38 * c.reloj.Altura), 6, 400));
    Curvas(c);
    HorasMedias(c);
    LineasPropias(c);
    // Labels half as tall as the hour numbers, or as tall as the maker asks.
    Rotula(c, espia, altura > 0.0 ? Plantilla::PuntosDeAltura(altura) : std::clamp(Redondea(0.19 * c.reloj.Altura), 6, 200));
}

// The curves only, in the frame of the last drawing.
void DibujaEnDXF(TContextoDibujo& c, TLienzo& lienzo) {
    c.lienzo = &lienzo;
    if (EsAnalematico(c.mundo)) {
        DibujaAnalematico(c);
        return;
    }
    Capa(c, "horas solares");
    HorasSolares(c);
    Fechas(c);
    HorasMedias(c);
    LineasPropias(c);
    lienzo.PonAnchoPluma(1);
    Capa(c, "cruz");
    Cruz(c);
}

void PintaFondo(TContextoDibujo& c) {
    TLienzo* l = c.lienzo;
    if (!l) return;
    l->PonBrocha(Colores::Blanco);
    l->PonColorPluma(Colores::Blanco);
    l->Rectangulo(0, 0, 1000, 1000);
    l->PonColorPluma(Colores::Negro);
}
