// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/Plantilla.h"

#include "data/Analematico.h"
#include "drawing/DibujoPlano.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "data/Formato.h"
#include "data/Mensajes.h"
#include "drawing/Dibujo.h"
#include "drawing/TextosDibujo.h"
#include "drawing/DibujoInterno.h"
#include "data/Geometria.h"
#include "Version.h"

namespace {
using namespace Plantilla;

// Halves away from zero, unlike the drawing: the sheets have always been cut so, and halves
// to even moves some cut line ends and text boxes by one unit.
int U(double mm) { return static_cast<int>(std::lround(mm * UnidadesPorMm)); }

// The box a text takes, estimated: the recording canvas cannot measure letters.
void CajaTexto(const TTrazo& t, int& x2, int& y2) {
    const double alto = AltoLetra(PuntosDe(t));
    x2 = t.x1 + static_cast<int>(std::lround(0.62 * alto * static_cast<double>(t.texto.size())));
    y2 = t.y1 + static_cast<int>(std::lround(1.2 * alto));
}

struct TCaja {
    int x0, y0, x1, y1;
    void Anade(int x, int y) {
        x0 = std::min(x0, x);
        y0 = std::min(y0, y);
        x1 = std::max(x1, x);
        y1 = std::max(y1, y);
    }
};

std::string Numero(double v) { return FormateaFijo(v, 2, 10); }

// The piece of the face inside the window of sheet h, moved onto the sheet.
void PiezaDeCara(TLienzo& l, const TCara& cara, const THoja& h) {
    const int vx = U(VentanaX), vy = U(VentanaY), vw = U(AnchoVentana), va = U(AltoVentana);
    const double xa = h.x, ya = h.y, xb = h.x + vw, yb = h.y + va;
    const int dx = vx - h.x, dy = vy - h.y;
    l.Recorte(vx, vy, vx + vw, vy + va);
    for (const TTrazo& t : cara.trazos.Trazos()) {
        switch (t.tipo) {
            case ETrazo::AnchoPluma: l.PonAnchoPluma(t.ancho); break;
            case ETrazo::ColorPluma: l.PonColorPluma(t.color); break;
            case ETrazo::EstiloPluma: l.PonEstiloPluma(t.estilo); break;
            case ETrazo::Brocha: l.PonBrocha(t.brocha); break;
            case ETrazo::TamanoLetra:
                if (t.letraReal > 0.0) l.PonTamanoLetraReal(t.letraReal);
                else l.PonTamanoLetra(t.letra);
                break;
            case ETrazo::Linea: {
                double x1 = t.x1, y1 = t.y1, x2 = t.x2, y2 = t.y2;
                if (!AcotaSegmento(x1, y1, x2, y2, xa, xb, ya, yb)) break;
                l.Linea(static_cast<int>(std::lround(x1)) + dx, static_cast<int>(std::lround(y1)) + dy,
                        static_cast<int>(std::lround(x2)) + dx, static_cast<int>(std::lround(y2)) + dy);
                break;
            }
            case ETrazo::Texto: {
                int x2 = 0, y2 = 0;
                CajaTexto(t, x2, y2);
                if (x2 < xa || t.x1 > xb || y2 < ya || t.y1 > yb) break;
                l.Texto(t.x1 + dx, t.y1 + dy, t.texto);
                break;
            }
            default: break;
        }
    }
    l.Recorte(0, 0, 0, 0);
    l.PonEstiloPluma(EEstiloPluma::Continua);
    l.PonColorPluma(Colores::Negro);
    l.PonBrocha(Colores::Blanco);
}

// Registration marks in the middle of the overlap at the window's corners: the marks of two
// neighbouring sheets lie on one another when the sheets are glued right.
void Marcas(TLienzo& l, const TCorte& corte, const THoja& h) {
    const double x1 = VentanaX, y1 = VentanaY, x2 = VentanaX + AnchoVentana, y2 = VentanaY + AltoVentana;
    l.PonAnchoPluma(U(0.1));
    l.PonColorPluma(Colores::Plata);
    Contorno(l, U(x1), U(y1), U(x2), U(y2));
    // Where the neighbours' windows begin.
    l.PonEstiloPluma(EEstiloPluma::PuntoRaya);
    if (h.columna > 0) l.Linea(U(x1 + Solape), U(y1), U(x1 + Solape), U(y2));
    if (h.columna + 1 < corte.columnas) l.Linea(U(x2 - Solape), U(y1), U(x2 - Solape), U(y2));
    if (h.fila > 0) l.Linea(U(x1), U(y1 + Solape), U(x2), U(y1 + Solape));
    if (h.fila + 1 < corte.filas) l.Linea(U(x1), U(y2 - Solape), U(x2), U(y2 - Solape));
    l.PonEstiloPluma(EEstiloPluma::Continua);
    l.PonColorPluma(Colores::Negro);
    l.PonAnchoPluma(U(0.15));
    const double m = Solape / 2.0, brazo = 3.0;
    for (double x : {x1 + m, x2 - m})
        for (double y : {y1 + m, y2 - m}) {
            l.Linea(U(x - brazo), U(y), U(x + brazo), U(y));
            l.Linea(U(x), U(y - brazo), U(x), U(y + brazo));
        }
}

// A 10 cm ruler with mm ticks, from (x, y) along x or along y.
void Regla(TLienzo& l, double x, double y, bool horizontal) {
    l.PonColorPluma(Colores::Negro);
    l.PonAnchoPluma(U(0.15));
    l.PonTamanoLetra(6);
    auto punto = [&](double a, double b, int& px, int& py) {
        px = horizontal ? U(x + a) : U(x + b);
        py = horizontal ? U(y + b) : U(y + a);
    };
    int ax, ay, bx, by;
    punto(0.0, 0.0, ax, ay);
    punto(ReglaLargo, 0.0, bx, by);
    l.Linea(ax, ay, bx, by);
    for (int mm = 0; mm <= static_cast<int>(ReglaLargo); ++mm) {
        const double largo = mm % 10 == 0 ? 4.0 : (mm % 5 == 0 ? 2.5 : 1.5);
        punto(mm, 0.0, ax, ay);
        punto(mm, largo, bx, by);
        l.Linea(ax, ay, bx, by);
        if (mm % 10 == 0) {
            int tx, ty;
            punto(mm, 4.5, tx, ty);
            if (horizontal) tx -= U(0.8);
            else ty -= U(1.2);
            l.Texto(tx, ty, std::to_string(mm / 10));
        }
    }
    if (horizontal) l.Texto(U(x + ReglaLargo + 4.0), U(y), "10 cm");
    else l.Texto(U(x - 2.0), U(y - 5.0), "10 cm");
}

// The sheets as a small grid, this one filled.
void Mapa(TLienzo& l, const TCorte& corte, int k) {
    const double x = 130.0, y = 244.0, ancho = 60.0, alto = 41.0;
    l.PonTamanoLetra(6);
    l.Texto(U(x), U(y - 4.0), TextoDibujo(QT_TRANSLATE_NOOP("Dibujo", "Mapa de hojas")));
    const double lado = std::min(ancho / corte.columnas, alto / corte.filas);
    l.PonAnchoPluma(U(0.1));
    l.PonColorPluma(Colores::Negro);
    const int letra = std::clamp(static_cast<int>(lado * 1.2), 3, 6);
    l.PonTamanoLetra(letra);
    for (std::size_t i = 0; i < corte.hojas.size(); ++i) {
        const THoja& h = corte.hojas[i];
        const double cx = x + h.columna * lado, cy = y + h.fila * lado;
        l.PonBrocha(static_cast<int>(i) == k ? Colores::Plata : Colores::Blanco);
        l.Rectangulo(U(cx), U(cy), U(cx + lado), U(cy + lado));
        if (lado >= 5.0) l.Texto(U(cx + 0.6), U(cy + 0.5), std::to_string(i + 1));
    }
    l.PonBrocha(Colores::Blanco);
}

// The design's data as the first sheet writes them.
void DatosDelReloj(TLienzo& l, const TCara& cara) {
    l.PonTamanoLetra(7);
    double y = 244.0;
    for (const std::string& t : LineasDatosReloj(cara.reloj, cara.mundo, cara.gnomonCm)) {
        l.Texto(U(10.0), U(y), t);
        y += 3.6;
    }
}
}  // namespace

std::vector<std::string> LineasDatosReloj(const TDatosReloj& r, const TDatosMundo& mundo, double gnomonCm) {
    const TTextosLeyenda leyenda = TextosLeyenda(gnomonCm, r.AnguloEstilar, r.AnguloSubestilar, mundo.Sur);
    std::vector<std::string> lineas = {
        TextoDibujo(QT_TRANSLATE_NOOP("Dibujo", "Lugar: %1"), {LeeCadena(r.Lugar)}),
        TextoDibujo(QT_TRANSLATE_NOOP("Dibujo", "Fecha: %1"), {LeeCadena(r.Fecha)}),
        TextoDibujo(QT_TRANSLATE_NOOP("Dibujo", "Autor: %1"), {LeeCadena(r.Autor)}),
        TextoDibujo(mundo.Sur ? QT_TRANSLATE_NOOP("Dibujo", "Latitud: %1 º S") : QT_TRANSLATE_NOOP("Dibujo", "Latitud: %1 º"),
                    {Numero(RadAGrados(r.Latitud))}),
        TextoDibujo(QT_TRANSLATE_NOOP("Dibujo", "Longitud: %1 º (+ Este)"), {Numero(r.Longitud)}),
        TextoDibujo(QT_TRANSLATE_NOOP("Dibujo", "Declinación de la pared: %1 º (+ Este)"), {Numero(RadAGrados(r.Declinacion))}),
        TextoDibujo(QT_TRANSLATE_NOOP("Dibujo", "Tamaño: %1 x %2 cm (anchura x altura)"), {Numero(r.Anchura), Numero(r.Altura)}),
        leyenda.estilar,
        leyenda.subestilar,
        leyenda.gnomon,
    };
    if (EsAnalematico(mundo)) {
        // Level ground: no wall, no style; the ellipse and the rod instead.
        const TAnalematico a = GeometriaAnalematicaSinAltura(r, mundo, 0.0, false);
        lineas[5] = TextoDibujo(QT_TRANSLATE_NOOP("Dibujo", "Reloj analemático horizontal, el eje mayor de este a oeste"));
        lineas[7] = TextoDibujo(QT_TRANSLATE_NOOP("Dibujo", "Semieje mayor (E-O): %1 cm"), {Numero(a.M)});
        lineas[8] = TextoDibujo(QT_TRANSLATE_NOOP("Dibujo", "Semieje menor (N-S): %1 cm"), {Numero(a.m)});
        lineas[9] = TextoDibujo(QT_TRANSLATE_NOOP("Dibujo", "Altura del gnomon: %1 cm"), {Numero(gnomonCm)});
    } else if (EsPlanoGeneral(r, mundo)) {
        const TTextosPlano plano = TextosPlano(r, mundo);
        lineas.back() = plano.estilo;
        lineas.push_back(plano.plano);
    }
    if (const std::string reloj = TextoRelojMundoDibujo(mundo); !reloj.empty()) lineas.push_back(reloj);
    // The window's placeholders ("<FECHA>") say nothing about the dial: no line for them.
    const std::string vacios[] = {"<LUGAR>", "<FECHA>", "<AUTOR>"};
    const std::string propios[] = {LeeCadena(r.Lugar), LeeCadena(r.Fecha), LeeCadena(r.Autor)};
    for (int i = 0; i < 3; ++i)
        if (propios[i].empty() || propios[i] == vacios[i]) lineas[static_cast<std::size_t>(i)].clear();
    std::erase_if(lineas, [](const std::string& t) { return t.empty(); });
    return lineas;
}

bool TamanoPlantillaValido(double anchura, double altura) {
    if (!(anchura > 0.0) || !(altura > 0.0)) {
        MuestraMensaje(MensajePlantilla::Dimensiones);
        return false;
    }
    if (anchura > LadoMaximoCm || altura > LadoMaximoCm) {
        MuestraMensaje(MensajePlantilla::Grande);
        return false;
    }
    return true;
}

bool DibujaCara(TCara& cara, TContextoDibujo& contexto) {
    const double anchura = contexto.reloj.Anchura, altura = contexto.reloj.Altura;
    if (!TamanoPlantillaValido(anchura, altura)) return false;
    cara.trazos.Borra();
    cara.reloj = contexto.reloj;
    cara.mundo = contexto.mundo;
    contexto.destino = EDestino::Plantilla;
    contexto.dispositivos.lienzo = &cara.trazos;
    const bool analematico = EsAnalematico(contexto.mundo);
    const bool plano = !analematico && EsPlanoGeneral(contexto.reloj, contexto.mundo);
    double gnomon = 0.0;
    if (analematico) {
        // The rod's height as the computation stated it, in cm.
        gnomon = contexto.reloj.LongitudGnomon;
        if (!DibujaReloj(contexto)) return false;
    } else if (plano) {
        // The style the parameter window gives for this plane; its numbers as the legend's.
        if (!DibujaReloj(contexto)) return false;
        try {
            const TPlanoDibujo p = PlanoDeDiseno(contexto.reloj, contexto.mundo, anchura, altura);
            gnomon = LongitudEstilo(p.ejes, p.d.altura);
            cara.paralelo = p.ejes.paralelo;
        } catch (const EFalloDibujo& e) {
            MuestraMensaje(e.what());
            return false;
        }
    } else {
        gnomon = CalculaGnomon(altura, contexto.reloj.Latitud);
        if (!DibujaReloj(contexto)) return false;
    }
    cara.ancho = static_cast<int>(std::lround(anchura * UnidadesPorCm));
    cara.alto = static_cast<int>(std::lround(altura * UnidadesPorCm));
    cara.gnomonCm = gnomon;
    TCaja c{0, 0, cara.ancho, cara.alto};
    for (const TTrazo& t : cara.trazos.Trazos()) {
        if (t.tipo == ETrazo::Linea) {
            // Only what lies on the face takes paper: the centre cross's arm above the frame
            // would cost a row of sheets for a mark of a few millimetres.
            c.Anade(std::clamp(t.x1, 0, cara.ancho), std::clamp(t.y1, 0, cara.alto));
            c.Anade(std::clamp(t.x2, 0, cara.ancho), std::clamp(t.y2, 0, cara.alto));
        } else if (t.tipo == ETrazo::Texto) {
            int x2 = 0, y2 = 0;
            CajaTexto(t, x2, y2);
            c.Anade(t.x1, t.y1);
            c.Anade(x2, y2);
        }
    }
    cara.x0 = c.x0;
    cara.y0 = c.y0;
    cara.x1 = c.x1;
    cara.y1 = c.y1;
    return true;
}

bool DibujaCara(TCara& cara, const TDiseno& diseno, const TEnlaceVentanas* enlace) {
    // The template is an output like the others: it draws a copy, and the design keeps the
    // last screen or printer frame.
    TContextoDibujo contexto = ContextoDibujo(diseno, EDestino::Plantilla, TDispositivos{}, enlace);
    return DibujaCara(cara, contexto);
}

TCorte CortaEnHojas(const TCara& cara) {
    TCorte corte;
    auto corta = [](int desde, int hasta, double ventana, int& cuantas, int& origen) {
        const long long ancho = static_cast<long long>(hasta) - desde;
        const long long v = U(ventana), paso = U(ventana - Solape);
        cuantas = ancho <= v ? 1 : static_cast<int>(1 + (ancho - v + paso - 1) / paso);
        // The face sits in the middle of the sheets it needs.
        const long long total = (cuantas - 1) * paso + v;
        origen = static_cast<int>(desde - (total - ancho) / 2);
    };
    int ox = 0, oy = 0;
    corta(cara.x0, cara.x1, AnchoVentana, corte.columnas, ox);
    corta(cara.y0, cara.y1, AltoVentana, corte.filas, oy);
    const long long n = static_cast<long long>(corte.filas) * corte.columnas;
    if (n > HojasMaximas) return corte;  // the caller refuses it; no need to list them
    for (int f = 0; f < corte.filas; ++f)
        for (int c = 0; c < corte.columnas; ++c)
            corte.hojas.push_back({f, c, ox + c * U(AnchoVentana - Solape), oy + f * U(AltoVentana - Solape)});
    return corte;
}

std::string TituloPlantilla(bool estilo, const std::string& lugar) {
    return TextoDibujo(estilo ? QT_TRANSLATE_NOOP("Dibujo", "ORVANTO %1 plantilla del estilo: %2")
                              : QT_TRANSLATE_NOOP("Dibujo", "ORVANTO %1 plantilla: %2"),
                       {ORVANTO_VERSION, lugar});
}

std::string TituloHoja(const TCorte& corte, int k) {
    const THoja& h = corte.hojas.at(static_cast<std::size_t>(k));
    return TextoDibujo(QT_TRANSLATE_NOOP("Dibujo", "Hoja %1 de %2 · fila %3, columna %4"),
                       {std::to_string(k + 1), std::to_string(corte.hojas.size()), std::to_string(h.fila + 1),
                        std::to_string(h.columna + 1)});
}

void DibujaHoja(TLienzo& l, const TCara& cara, const TCorte& corte, int k) {
    const THoja& h = corte.hojas.at(static_cast<std::size_t>(k));
    PiezaDeCara(l, cara, h);
    Marcas(l, corte, h);
    l.PonTamanoLetra(11);
    l.Texto(U(Margen), U(Margen), TituloHoja(corte, k));
    l.Texto(U(120.0), U(Margen), cara.estilo ? TextoDibujo(QT_TRANSLATE_NOOP("Dibujo", "ORVANTO v%1 · plantilla del estilo"), {ORVANTO_VERSION})
                                             : TextoDibujo(QT_TRANSLATE_NOOP("Dibujo", "ORVANTO v%1 · plantilla"), {ORVANTO_VERSION}));
    l.PonTamanoLetra(7);
    l.Texto(U(Margen), U(16.0),
            TextoDibujo(QT_TRANSLATE_NOOP("Dibujo", "Imprima al 100 % (tamaño real, sin ajustar a la hoja) y compruebe las dos reglas de 10 cm.")));
    if (EsAnalematico(cara.mundo))
        l.Texto(U(Margen), U(19.5),
                TextoDibujo(QT_TRANSLATE_NOOP("Dibujo", "Reloj analemático: una varilla vertical de %1 cm, o una persona, "
                                                        "de pie en la escala de fechas sobre la marca del día."),
                            {FormateaFijo(cara.gnomonCm, 2, 0)}));
    else if (cara.estilo)
        l.Texto(U(Margen), U(19.5),
                TextoDibujo(QT_TRANSLATE_NOOP("Dibujo", "Estilo de %1 cm, el de la ventana de parámetros (para la altura completa "
                                                        "del reloj): corte el triángulo por sus lados de color."),
                            {FormateaFijo(cara.gnomonCm, 2, 0)}));
    else if (cara.paralelo)
        l.Texto(U(Margen), U(19.5),
                TextoDibujo(QT_TRANSLATE_NOOP("Dibujo", "Estilo paralelo al plano, a %1 cm sobre la subestilar, con su pie en la cruz."),
                            {FormateaFijo(cara.gnomonCm, 2, 0)}));
    else
        l.Texto(U(Margen), U(19.5),
                TextoDibujo(QT_TRANSLATE_NOOP("Dibujo", "Gnomon de %1 cm, el de la ventana de parámetros (para la altura completa "
                                                        "del reloj), con su pie en la cruz del centro."),
                            {FormateaFijo(cara.gnomonCm, 2, 0)}));
    Regla(l, ReglaXx, ReglaXy, true);
    Regla(l, ReglaYx, ReglaYy, false);
    Mapa(l, corte, k);
    if (k == 0) DatosDelReloj(l, cara);
}
