// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <string>

#include "data/Formato.h"
#include "drawing/DibujoInterno.h"
#include "drawing/LineasPropias.h"
#include "drawing/TextosDibujo.h"
#include "drawing/DibujoPlano.h"
#include "data/Analematico.h"
#include "drawing/Plantilla.h"
#include "data/DatosMundo.h"
#include "data/Geometria.h"
#include "Version.h"

namespace {
// Device coordinates beyond this never reach a painter: far outside any page, well inside int.
constexpr double LimiteDispositivo = 1e6;

// Fits Anchura x Altura into aw x ah, keeping the aspect ratio, and stores the frame.
void Ajusta(TDatosReloj& reloj, double aw, double ah) {
    const double anchura = reloj.Anchura, altura = reloj.Altura;
    const double r = Divide(anchura, altura);
    if (Divide(aw, ah) > r) {
        const double w = Finito(ah * anchura / altura);
        reloj.MarcoIzquierda = Redondea((aw - w) / 2.0);
        reloj.MarcoArriba = 0;
        reloj.MarcoAncho = Redondea(w);
        reloj.MarcoAlto = Redondea(ah);
    } else {
        const double h = Finito(aw * altura / anchura);
        reloj.MarcoIzquierda = 0;
        reloj.MarcoArriba = Redondea((ah - h) / 2.0);
        reloj.MarcoAncho = Redondea(aw);
        reloj.MarcoAlto = Redondea(h);
    }
}

// What rounds to zero is written 0.00, never -0.00.
std::string Numero(double v) {
    const double x = Finito(v);
    return FormateaFijo(std::fabs(x) < 0.005 ? 0.0 : x, 2, 10);
}

// The template's frame keeps the dial's exact proportions in whole units and stays about as
// large as a screen frame, so the curves are traced as on the screen.
void AjustaPlantilla(TContextoDibujo& c) {
    TDatosReloj& reloj = c.reloj;
    if (!(reloj.Anchura > 0.0 && reloj.Anchura <= Plantilla::LadoMaximoCm && reloj.Altura > 0.0 &&
          reloj.Altura <= Plantilla::LadoMaximoCm))
        throw EFalloDibujo(MensajePlantilla::Dimensiones);
    const auto anchura = static_cast<long long>(reloj.Anchura), altura = static_cast<long long>(reloj.Altura);
    const long long g = std::gcd(anchura, altura);
    const long long a = anchura / g, b = altura / g;
    const long long k = std::max(1LL, 1000 / std::max(a, b));  // frame units on the longer side
    reloj.MarcoIzquierda = 0;
    reloj.MarcoArriba = 0;
    reloj.MarcoAncho = static_cast<std::int32_t>(a * k);
    reloj.MarcoAlto = static_cast<std::int32_t>(b * k);
    c.escalaPlantilla = static_cast<double>(anchura) * Plantilla::UnidadesPorCm / static_cast<double>(a * k);
}

// Frame units to device units: moved by the frame's corner, cut far outside the device.
void EncuadraEnDispositivo(TContextoDibujo& c) {
    c.encuadre = TEncuadre{};
    c.encuadre.mueve = true;
    c.encuadre.dx = c.reloj.MarcoIzquierda;
    c.encuadre.dy = c.reloj.MarcoArriba;
    c.encuadre.limite = LimiteDispositivo;
}
}  // namespace

void Contorno(TLienzo& l, int x1, int y1, int x2, int y2) {
    l.Linea(x1, y1, x1, y2);
    l.Linea(x1, y2, x2, y2);
    l.Linea(x2, y2, x2, y1);
    l.Linea(x2, y1, x1, y1);
}

void DibujaMarco(TContextoDibujo& c) {
    TDatosReloj& reloj = c.reloj;
    TLienzo* l = c.lienzo;
    if (c.destino == EDestino::Pantalla && l) {
        const int ancho = l->AnchoPluma();
        const TColor color = l->ColorPluma();
        l->PonAnchoPluma(5);
        l->PonColorPluma(Colores::Plata);
        Ajusta(reloj, c.anchoSuperficie, c.altoSuperficie);
        const int x = reloj.MarcoIzquierda, y = reloj.MarcoArriba;
        Contorno(*l, x, y, x + reloj.MarcoAncho, y + reloj.MarcoAlto);
        l->PonAnchoPluma(ancho);
        l->PonColorPluma(color);
        EncuadraEnDispositivo(c);
    } else if (c.destino == EDestino::Impresora && l) {
        const int ancho = l->AnchoPluma();
        const TColor color = l->ColorPluma();
        l->PonAnchoPluma(4);
        TPagina& p = c.pagina;
        p.margenSuperior = 230;
        p.margenIzquierdo = 50;
        p.margenInferior = 80;
        p.anchoUtil = c.anchoSuperficie - 2 * p.margenIzquierdo;
        p.altoUtil = c.altoSuperficie - p.margenSuperior - p.margenInferior;
        Ajusta(reloj, p.anchoUtil, p.altoUtil);
        reloj.MarcoIzquierda += p.margenIzquierdo;
        reloj.MarcoArriba += p.margenSuperior;
        const int x = reloj.MarcoIzquierda, y = reloj.MarcoArriba;
        Contorno(*l, x, y - 30, x + reloj.MarcoAncho, y + reloj.MarcoAlto);
        l->PonAnchoPluma(8);
        p.margenSuperior = 200;
        Contorno(*l, p.margenIzquierdo, p.margenSuperior, p.margenIzquierdo + p.anchoUtil,
                 p.margenSuperior + p.altoUtil + 30);
        l->PonAnchoPluma(ancho);
        l->PonColorPluma(color);
        EncuadraEnDispositivo(c);
    } else if (c.destino == EDestino::Plantilla && l) {
        AjustaPlantilla(c);
        // Only the centre cross leaves the frame, and not by much.
        const double W = reloj.MarcoAncho, H = reloj.MarcoAlto;
        c.encuadre = TEncuadre{};
        c.encuadre.xa = -W;
        c.encuadre.xb = 2.0 * W;
        c.encuadre.ya = -H;
        c.encuadre.yb = 2.0 * H;
        c.encuadre.mueve = true;
        c.encuadre.escala = c.escalaPlantilla;
        l->PonAnchoPluma(20);
        l->PonColorPluma(Colores::Negro);
        const int w = Redondea(reloj.Anchura * Plantilla::UnidadesPorCm);
        const int h = Redondea(reloj.Altura * Plantilla::UnidadesPorCm);
        Contorno(*l, 0, 0, w, h);
        if (EsAnalematico(c.mundo)) return;
        if (EsPlanoGeneral(c.reloj, c.mundo)) {
            FijaPlanoEnMarco(c);
            return;
        }
        reloj.CentroX = reloj.MarcoAncho / 2.0;
        // The style the parameter window gives, for the full height of the dial.
        reloj.LongitudGnomon = Finito(CalculaGnomon(reloj.MarcoAlto, reloj.Latitud));
        return;
    }
    // The analemmatic dial's gnomon keeps its height in cm: it stands on the ground, not in the frame.
    if (EsAnalematico(c.mundo)) return;
    if (EsPlanoGeneral(c.reloj, c.mundo)) {
        FijaPlanoEnMarco(c);
        return;
    }
    reloj.CentroX = reloj.MarcoAncho / 2.0;
    reloj.LongitudGnomon = Finito(CalculaGnomon(0.8 * reloj.MarcoAlto, reloj.Latitud));
}

TTextosLeyenda TextosLeyenda(double gnomonCm, double estilar, double subestilar, bool sur) {
    // On a southern dial a positive substyle turns to the right, as its morning does.
    const char* estilarTexto = sur ? QT_TRANSLATE_NOOP("Dibujo", "Ang. Estilar: %1 º (+ Derecha)")
                                   : QT_TRANSLATE_NOOP("Dibujo", "Ang. Estilar: %1 º (+ Izquierda)");
    return {TextoDibujo(QT_TRANSLATE_NOOP("Dibujo", "Long. Gnomon: %1 cm."), {Numero(gnomonCm)}),
            TextoDibujo(estilarTexto, {Numero(RadAGrados(estilar))}),
            TextoDibujo(QT_TRANSLATE_NOOP("Dibujo", "Ang. Subestilar: %1 º"), {Numero(RadAGrados(subestilar))})};
}

std::string TextoGnomonDibujo(const TContextoDibujo& c) {
    const TDatosReloj& r = c.reloj;
    const double real = Divide(r.LongitudGnomon * r.Altura, r.MarcoAlto);
    const double pagina = r.LongitudGnomon / PuntosPorPulgadaPagina * 25.4;
    return TextoDibujo(QT_TRANSLATE_NOOP("Dibujo", "Gnomon dibujado: %1 cm reales, %2 mm en la hoja"),
                       {FormateaFijo(Finito(real), 2, 0), FormateaFijo(Finito(pagina), 2, 0)});
}

void DibujaLeyenda(TContextoDibujo& c) {
    const TDatosReloj& reloj = c.reloj;
    TLienzo* l = c.lienzo;
    if (c.destino != EDestino::Impresora || !l) return;
    const bool analematico = EsAnalematico(c.mundo);
    const bool general = !analematico && PlanoDelDibujo(c).general;
    TTextosLeyenda textos;
    TTextosPlano plano;
    if (analematico) {
        const TAnalematico a = GeometriaAnalematicaSinAltura(reloj, c.mundo, c.correccion, c.dispositivos.unaHoraMas);
        textos = {TextoDibujo(QT_TRANSLATE_NOOP("Dibujo", "Altura del gnomon: %1 cm"), {Numero(reloj.LongitudGnomon)}),
                  TextoDibujo(QT_TRANSLATE_NOOP("Dibujo", "Semieje mayor (E-O): %1 cm"), {Numero(a.M)}),
                  TextoDibujo(QT_TRANSLATE_NOOP("Dibujo", "Semieje menor (N-S): %1 cm"), {Numero(a.m)})};
    } else if (general) {
        plano = TextosPlano(reloj, c.mundo);
        textos = TextosLeyenda(0.0, Finito(reloj.AnguloEstilar), Finito(reloj.AnguloSubestilar), c.mundo.Sur);
        textos.gnomon = plano.estilo;
        if (c.mundo.Inclinacion == 90.0)
            textos.subestilar = TextoDibujo(QT_TRANSLATE_NOOP("Dibujo", "%1 (meridiana)"), {textos.subestilar});
    } else {
        textos = TextosLeyenda(Finito(CalculaGnomon(reloj.Altura, reloj.Latitud)), Finito(reloj.AnguloEstilar),
                               Finito(reloj.AnguloSubestilar), c.mundo.Sur);
    }
    l->PonTamanoLetra(16);
    l->Texto(70, 100, "ORVANTO v" ORVANTO_VERSION);
    l->Texto(800, 100, LeeCadena(reloj.Lugar));
    // At 2000 dots the season runs off a 300-dpi page: end it inside the title box instead.
    // The half years drawn are the polar dial's; the analemmatic one holds the whole year.
    const int finCaja = c.anchoSuperficie - c.pagina.margenIzquierdo - 20;
    if (!analematico) {
        const std::string estacion = reloj.VeranoOtono ? TextoDibujo(QT_TRANSLATE_NOOP("Dibujo", "Verano - Otoño"))
                                                       : TextoDibujo(QT_TRANSLATE_NOOP("Dibujo", "Invierno - Primavera"));
        const int ancho = l->AnchoTexto(estacion);
        l->Texto(ancho > 0 && 2000 + ancho > finCaja ? std::max(800, finCaja - ancho) : 2000, 100, estacion);
    }
    l->PonTamanoLetra(10);
    const int y0 = c.altoSuperficie - 310;
    l->Texto(1450, y0, textos.gnomon);
    l->Texto(1450, y0 + 50, textos.estilar);
    l->Texto(1450, y0 + 100, textos.subestilar);
    if (general) {
        const int a = l->AnchoTexto(plano.plano);
        l->Texto(a > 0 && 1450 + a > finCaja ? std::max(70, finCaja - a) : 1450, y0 - 50, plano.plano);
    }
    // The drawing's own style (for 0.8 of the frame height): a carver who enlarges the page
    // must fit this one, not the window's.
    l->Texto(70, y0, analematico ? TextoDibujo(QT_TRANSLATE_NOOP("Dibujo", "Reloj analemático horizontal"))
                                 : TextoGnomonDibujo(c));
    const std::string mundo = TextoRelojMundoDibujo(c.mundo);
    if (!mundo.empty()) {
        const int a = l->AnchoTexto(mundo);
        l->Texto(a > 0 && 1450 + a > finCaja ? std::max(70, finCaja - a) : 1450, y0 + 150, mundo);
    }
    // The lines beyond the equal hours, and in what time the hour lines are read: in the left
    // column under the drawn style: two lines, or three of smaller letters that end where the
    // clock's line begins.
    const std::vector<std::string> propias = TextosLineasPropias(c.mundo);
    for (int letra : {10, 8}) {
        if (propias.empty()) break;
        l->PonTamanoLetra(letra);
        std::vector<std::string> filas(1);
        for (const std::string& parte : propias) {
            const std::string junta = filas.back().empty() ? parte : filas.back() + " - " + parte;
            if (filas.back().empty() || l->AnchoTexto(junta) <= 1360) filas.back() = junta;
            else filas.push_back(parte);
        }
        if (filas.size() > 2 && letra != 8) continue;
        const int paso = letra == 10 ? 50 : 35, primera = letra == 10 ? y0 + 50 : y0 + 45;
        for (std::size_t i = 0; i < filas.size(); ++i)
            l->Texto(70, primera + paso * static_cast<int>(std::min<std::size_t>(i, 2)), filas[i]);
        l->PonTamanoLetra(10);
        break;
    }
    const int derecha = c.anchoSuperficie - c.pagina.margenIzquierdo;
    l->Linea(50, 70, derecha, 70);
    l->Linea(derecha, 70, derecha, 180);
    l->Linea(derecha, 180, 50, 180);
    l->Linea(50, 180, 50, 70);
}
