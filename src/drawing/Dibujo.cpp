// SPDX-License-Identifier: GPL-3.0-or-later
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
constexpr double Infinito = std::numeric_limits<double>::infinity();

void Capa(const TContextoDibujo& c, const char* nombre) {
    if (c.avisoCapa) c.avisoCapa(nombre);
}

bool EnRango(std::int32_t v, std::int32_t a, std::int32_t b) { return a <= v && v <= b; }

bool DimensionValida(double x) {
    return std::isfinite(x) && x != 0.0 && x == std::trunc(x) && std::fabs(x) <= 2147483648.0;
}

void Cruz(TContextoDibujo& c) {
    if (EsPlanoGeneral(c)) {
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
    if (EsPlanoGeneral(c)) {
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
    if (EsPlanoGeneral(c)) {
        DibujaFechasPlano(c, 1, 4);
        DibujaFechasPlano(c, 7, 10);
        return;
    }
    DibujaFechas(c, 1, 4);
    DibujaFechas(c, 7, 10);
}

void HorasSolares(TContextoDibujo& c) {
    if (EsPlanoGeneral(c)) DibujaHorasSolaresPlano(c);
    else DibujaHorasSolares(c);
}

// The mean-time curves of a half year, at the whole hours of a legal time `adelantoMin`
// minutes ahead of the meridian's mean time.
void HorasDe(TContextoDibujo& c, Hemisferio::TMedioAno m, int adelantoMin) {
    m = DiasDeMedioAno(c, m);
    if (EsPlanoGeneral(c)) {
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

namespace {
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

void Impresora(TContextoDibujo& c) {
    const TDispositivos& d = c.dispositivos;
    const std::string titulo =
        QString::fromStdString("ORVANTO " ORVANTO_VERSION " :" + LeeCadena(c.reloj.Lugar)).left(45).toStdString();
    if (d.lienzo) {
        c.anchoSuperficie = d.anchoPagina;
        c.altoSuperficie = d.altoPagina;
        d.lienzo->TituloTrabajo(titulo);
        DibujaEnPagina(c, *d.lienzo);
        return;
    }
    if (!d.impresora) return;
    d.impresora->setDocName(QString::fromStdString(titulo));
    QPainter pintor;
    if (!pintor.begin(d.impresora)) throw EFalloDibujo(MensajeDibujo::Impresora);
    // The page is laid out in dots of 300 dpi, whatever the printer's resolution: letters,
    // pens and positions are scaled to it, so every printer prints the same page.
    const double ppx = d.impresora->logicalDpiX(), ppy = d.impresora->logicalDpiY();
    const QRect pagina = d.impresora->pageLayout().paintRectPixels(PuntosPorPulgadaPagina);
    const bool propia = ppx == PuntosPorPulgadaPagina && ppy == PuntosPorPulgadaPagina;
    if (!propia && (ppx <= 0 || ppy <= 0 || pagina.isEmpty())) {
        pintor.end();
        throw EFalloDibujo(MensajeDibujo::Impresora);
    }
    c.anchoSuperficie = propia ? d.impresora->width() : pagina.width();
    c.altoSuperficie = propia ? d.impresora->height() : pagina.height();
    if (!propia) pintor.scale(ppx / PuntosPorPulgadaPagina, ppy / PuntosPorPulgadaPagina);
    try {
        TLienzoPintor lienzo(pintor, propia ? 1.0 : PuntosPorPulgadaPagina / ppy);
        DibujaEnPagina(c, lienzo);
        c.lienzo = nullptr;
    } catch (...) {
        // A job that cannot be finished is not sent half-drawn.
        c.lienzo = nullptr;
        d.impresora->abort();
        pintor.end();
        throw;
    }
    if (!pintor.end()) throw EFalloDibujo(MensajeDibujo::Impresora);
}

void Plantilla(TContextoDibujo& c) {
    if (c.dispositivos.lienzo) DibujaEnPlantilla(c, *c.dispositivos.lienzo);
}

void DXF(TContextoDibujo& c) {
    std::ostream* os = c.dispositivos.dxf;
    if (!os) return;
    TLienzoDXF lienzo(*os, c.reloj.MarcoAlto);
    DXFCabecera(*os);
    DibujaEnDXF(c, lienzo);
    c.lienzo = nullptr;
    DXFFin(*os);
}

void Dibuja(TContextoDibujo& c) {
    switch (c.destino) {
    case EDestino::Pantalla: Pantalla(c); break;
    case EDestino::Impresora: Impresora(c); break;
    case EDestino::DXF: DXF(c); break;
    case EDestino::Plantilla: Plantilla(c); break;
    case EDestino::Ninguno: break;
    }
}
}  // namespace

TEncuadre::TEncuadre() : xa(-Infinito), xb(Infinito), ya(-Infinito), yb(Infinito), limite(Infinito) {}

EDestino DestinoDeNombre(const std::string& nombre) {
    static const struct {
        const char* nombre;
        EDestino destino;
    } nombres[] = {{"pantalla", EDestino::Pantalla},
                   {"impresora", EDestino::Impresora},
                   {"DXF", EDestino::DXF},
                   {"plantilla", EDestino::Plantilla}};
    for (const auto& n : nombres)
        if (nombre == n.nombre) return n.destino;
    return EDestino::Ninguno;
}

bool AcotaSegmento(double& x1, double& y1, double& x2, double& y2, double xa, double xb, double ya, double yb) {
    auto dentro = [&](double x, double y) { return xa <= x && x <= xb && ya <= y && y <= yb; };
    if (dentro(x1, y1) && dentro(x2, y2)) return true;
    const double dx = x2 - x1, dy = y2 - y1;
    double t0 = 0.0, t1 = 1.0;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x1 - xa, xb - x1, y1 - ya, yb - y1};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0.0) {
            if (q[i] < 0.0) return false;
            continue;
        }
        const double r = q[i] / p[i];
        if (p[i] < 0.0) t0 = std::max(t0, r);
        else t1 = std::min(t1, r);
        if (t0 > t1) return false;
    }
    const double ax = x1 + t0 * dx, ay = y1 + t0 * dy;
    const double bx = x1 + t1 * dx, by = y1 + t1 * dy;
    x1 = std::clamp(ax, xa, xb);
    y1 = std::clamp(ay, ya, yb);
    x2 = std::clamp(bx, xa, xb);
    y2 = std::clamp(by, ya, yb);
    return true;
}

void DibujaLinea(TContextoDibujo& c, double x1, double y1, double x2, double y2) {
    Finito(x1);
    Finito(y1);
    Finito(x2);
    Finito(y2);
    x1 = Hemisferio::XEnCara(x1, c.reloj.MarcoAncho, c.mundo.Sur);
    x2 = Hemisferio::XEnCara(x2, c.reloj.MarcoAncho, c.mundo.Sur);
    if (!c.lienzo) return;
    const TEncuadre& e = c.encuadre;
    // Most lines lie inside both cuts, where AcotaSegmento leaves them as they are.
    const auto dentro = [&](double xa, double xb, double ya, double yb) {
        return xa <= x1 && x1 <= xb && ya <= y1 && y1 <= yb && xa <= x2 && x2 <= xb && ya <= y2 && y2 <= yb;
    };
    if (!dentro(e.xa, e.xb, e.ya, e.yb) && !AcotaSegmento(x1, y1, x2, y2, e.xa, e.xb, e.ya, e.yb)) return;
    if (e.mueve) {
        x1 = x1 * e.escala + e.dx;
        y1 = y1 * e.escala + e.dy;
        x2 = x2 * e.escala + e.dx;
        y2 = y2 * e.escala + e.dy;
    }
    const double L = e.limite;
    if (!dentro(-L, L, -L, L) && !AcotaSegmento(x1, y1, x2, y2, -L, L, -L, L)) return;
    c.lienzo->LineaReal(x1, y1, x2, y2);
}

void TerminaCurva(TContextoDibujo& c) {
    if (c.lienzo) c.lienzo->FinCurva();
}

void PonPlumaCurva(TContextoDibujo& c, int anchoPantalla, TColor colorPantalla, int anchoImpresora) {
    TLienzo* l = c.lienzo;
    if (!l) return;
    switch (c.destino) {
    case EDestino::Pantalla:
        l->PonAnchoPluma(anchoPantalla);
        l->PonColorPluma(colorPantalla);
        break;
    case EDestino::Impresora:
    case EDestino::DXF:
        l->PonAnchoPluma(anchoImpresora);
        break;
    case EDestino::Plantilla:
        // The printed widths at their size on a 300-dpi page, in the screen's colours.
        l->PonAnchoPluma(Redondea(anchoImpresora * 2540.0 / 300.0));
        l->PonColorPluma(colorPantalla);
        break;
    case EDestino::Ninguno: break;
    }
}

void PonPlumaHora(TContextoDibujo& c, double t) {
    const bool entera = std::trunc(t) == t;
    if (t == 0.0) {
        PonPlumaCurva(c, 3, Colores::Rojo, 6);
    } else if (entera) {
        PonPlumaCurva(c, 2, Colores::Rojo, 5);
    } else {
        PonPlumaCurva(c, 1, Colores::Azul, 1);
    }
}

void PintaFondo(TContextoDibujo& c) {
    TLienzo* l = c.lienzo;
    if (!l) return;
    l->PonBrocha(Colores::Blanco);
    l->PonColorPluma(Colores::Blanco);
    l->Rectangulo(0, 0, 1000, 1000);
    l->PonColorPluma(Colores::Negro);
}

std::string CampoFueraDeRango(const TDatosReloj& r, double correccion, EDestino destino, const TDatosMundo& mundo) {
    const double dobles[] = {r.Longitud,        r.Latitud,          r.Declinacion,   r.Altura,
                             r.Anchura,         r.AnguloEstilar,    r.AnguloSubestilar, r.LongitudGnomon,
                             r.SemiejeReal,     r.SemiejeConjugado, r.CentroHiperbola, r.CentroX,
                             r.PuntoCorteX,     r.PuntoCorteY,      r.PuntoHoraX,    r.PuntoHoraY,
                             r.PuntoDesplazadoX, r.PuntoDesplazadoY, r.TangenteX,    r.TangenteY};
    for (double v : dobles)
        if (!std::isfinite(v)) return "numero no finito";
    const double latitud = r.Latitud, declinacion = r.Declinacion;
    if (EsAnalematico(mundo)) {
        // Level ground: only the place counts, not the plane's boxes.
        if (latitud < GradosARad(Analematico::LatitudMinima) * (1.0 - 1e-12) || latitud > GradosARad(80.0))
            return "Latitud";
    } else if (!EsPlanoGeneral(r, mundo)) {
        if (latitud < GradosARad(23.449) || latitud > GradosARad(80.0)) return "Latitud";
        if (declinacion == 0.0 || std::fabs(declinacion) > GradosARad(88.0)) return "Declinacion";
    } else {
        if (!(latitud > 0.0) || latitud > GradosARad(80.0)) return "Latitud";
        if (declinacion == 0.0 || std::fabs(declinacion) > Pi) return "Declinacion";
        if (!(mundo.Inclinacion >= RangoMundo::InclinacionMin && mundo.Inclinacion <= RangoMundo::InclinacionMax))
            return "Inclinacion";
    }
    if (!std::isfinite(correccion) || std::fabs(correccion) > 15.0) return "Longitud";
    const double altura = r.Altura, anchura = r.Anchura;
    if (!DimensionValida(altura)) return "Altura";
    if (!DimensionValida(anchura)) return "Anchura";
    if (altura / anchura > 10.0 || anchura / altura > 10.0) return "Altura/Anchura";
    const double e = r.AnguloEstilar, s = r.AnguloSubestilar;
    if (std::fabs(e) > GradosARad(90.0)) return "AnguloEstilar";
    if (std::fabs(s) > GradosARad(90.0)) return "AnguloSubestilar";
    if (!EnRango(r.HoraInicio, -8, 0)) return "HoraInicio";
    if (!EnRango(r.HoraFinal, 0, 9)) return "HoraFinal";
    if (!EnRango(r.Separaciones, 0, 4)) return "Separaciones";
    if (!EnRango(r.Precision, 1, 3)) return "Precision";
    if (!EnRango(r.SeparacionMes, 0, 4)) return "SeparacionMes";
    if (destino == EDestino::DXF) {
        // The frame of the last drawing is reused as it was saved.
        if (!EnRango(r.MarcoAncho, -1000000, 1000000)) return "MarcoAncho";
        if (!EnRango(r.MarcoAlto, -1000000, 1000000)) return "MarcoAlto";
        const double cx = r.CentroX, g = r.LongitudGnomon;
        if (std::fabs(cx) > 1e6) return "CentroX";
        if (std::fabs(g) > 1e7) return "LongitudGnomon";
    }
    return {};
}

TContextoDibujo ContextoDibujo(const TDatosReloj& reloj, double correccion, EDestino destino,
                               const TDispositivos& dispositivos) {
    TContextoDibujo c;
    c.reloj = reloj;
    c.correccion = correccion;
    c.destino = destino;
    c.dispositivos = dispositivos;
    return c;
}

TContextoDibujo ContextoDibujo(const TDiseno& diseno, EDestino destino, const TDispositivos& dispositivos,
                               const TEnlaceVentanas* enlace) {
    TContextoDibujo c = ContextoDibujo(diseno.reloj, diseno.correccion, destino, dispositivos);
    c.mundo = diseno.mundo;
    c.dispositivos.unaHoraMas = diseno.unaHoraMas;
    c.enlace = enlace;
    return c;
}

bool DibujaReloj(TContextoDibujo& c) {
    auto avisa = [&c](const std::string& motivo) {
        if (c.avisoFallo)
            c.avisoFallo(motivo);
        else
            MuestraMensaje(motivo);
    };
    if (c.destino != EDestino::Ninguno) {
        const std::string campo = CampoFueraDeRango(c.reloj, c.correccion, c.destino, c.mundo);
        if (!campo.empty()) {
            avisa(MensajeDibujo::DatosNoValidos + campo);
            return false;
        }
    }
    const TEnlaceVentanas* enlace = c.enlace;
    if (enlace && enlace->OcultaParametros) enlace->OcultaParametros();
    if (enlace && enlace->MuestraProgreso) enlace->MuestraProgreso();
    std::string fallo;
    try {
        Dibuja(c);
    } catch (const EFalloDibujo& e) {
        fallo = e.what();
    } catch (const EErrorES& e) {
        fallo = e.what();
    }
    c.lienzo = nullptr;
    if (enlace && enlace->OcultaProgreso) enlace->OcultaProgreso();
    if (!fallo.empty()) {
        avisa(fallo);
        return false;
    }
    return true;
}

bool DibujaReloj(TDiseno& diseno, EDestino destino, const TDispositivos& dispositivos,
                 const TEnlaceVentanas* enlace) {
    TContextoDibujo c = ContextoDibujo(diseno, destino, dispositivos, enlace);
    const bool hecho = DibujaReloj(c);
    diseno.reloj = c.reloj;
    return hecho;
}

bool DatosDibujables(const TDiseno& diseno, EDestino destino) {
    return CampoFueraDeRango(diseno.reloj, diseno.correccion, destino, diseno.mundo).empty();
}

bool ImprimeReloj(QPrinter& impresora, TDiseno& diseno, const TEnlaceVentanas* enlace) {
    TDispositivos d;
    d.impresora = &impresora;
    return DibujaReloj(diseno, EDestino::Impresora, d, enlace);
}
