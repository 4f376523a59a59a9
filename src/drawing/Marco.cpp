#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <string>

#include "data/Datos.h"
#include "data/Formato.h"
#include "drawing/DibujoInterno.h"
#include "drawing/Plantilla.h"
#include "formulas/formulas.h"
#include "Version.h"

namespace {
// Fits Anchura x Altura into aw x ah, keeping the aspect ratio, and stores the frame.
void Ajusta(double aw, double ah) {
    const double anchura = Datos.Anchura, altura = Datos.Altura;
    const double r = Divide(anchura, altura);
    if (Divide(aw, ah) > r) {
        const double w = Finito(ah * anchura / altura);
        Datos.MarcoIzquierda = Redondea((aw - w) / 2.0);
        Datos.MarcoArriba = 0;
        Datos.MarcoAncho = Redondea(w);
        Datos.MarcoAlto = Redondea(ah);
    } else {
        const double h = Finito(aw * altura / anchura);
        Datos.MarcoIzquierda = 0;
        Datos.MarcoArriba = Redondea((ah - h) / 2.0);
        Datos.MarcoAncho = Redondea(aw);
        Datos.MarcoAlto = Redondea(h);
    }
}

std::string Numero(double v) { return FormateaFijo(Finito(v), 2, 10); }

// The template's frame keeps the dial's exact proportions in whole units and stays about as
// large as a screen frame, so the curves are traced as on the screen.
void AjustaPlantilla() {
    if (!(Datos.Anchura > 0.0 && Datos.Anchura <= Plantilla::LadoMaximoCm && Datos.Altura > 0.0 &&
          Datos.Altura <= Plantilla::LadoMaximoCm))
        throw EFalloDibujo(MensajePlantilla::Dimensiones);
    const auto anchura = static_cast<long long>(Datos.Anchura), altura = static_cast<long long>(Datos.Altura);
    const long long g = std::gcd(anchura, altura);
    const long long a = anchura / g, b = altura / g;
    const long long k = std::max(1LL, 1000 / std::max(a, b));  // frame units on the longer side
    Datos.MarcoIzquierda = 0;
    Datos.MarcoArriba = 0;
    Datos.MarcoAncho = static_cast<std::int32_t>(a * k);
    Datos.MarcoAlto = static_cast<std::int32_t>(b * k);
    EscalaPlantilla = static_cast<double>(anchura) * Plantilla::UnidadesPorCm / static_cast<double>(a * k);
}
}  // namespace

void Contorno(TLienzo& l, int x1, int y1, int x2, int y2) {
    l.Linea(x1, y1, x1, y2);
    l.Linea(x1, y2, x2, y2);
    l.Linea(x2, y2, x2, y1);
    l.Linea(x2, y1, x1, y1);
}

void DibujaMarco() {
    TLienzo* l = LienzoActual;
    if (Destino == "pantalla" && l) {
        const int ancho = l->AnchoPluma();
        const TColor color = l->ColorPluma();
        l->PonAnchoPluma(5);
        l->PonColorPluma(Colores::Plata);
        Ajusta(AnchoSuperficie, AltoSuperficie);
        const int x = Datos.MarcoIzquierda, y = Datos.MarcoArriba;
        Contorno(*l, x, y, x + Datos.MarcoAncho, y + Datos.MarcoAlto);
        l->PonAnchoPluma(ancho);
        l->PonColorPluma(color);
    } else if (Destino == "impresora" && l) {
        const int ancho = l->AnchoPluma();
        const TColor color = l->ColorPluma();
        l->PonAnchoPluma(4);
        MargenSuperior = 230;
        MargenIzquierdo = 50;
        MargenInferior = 80;
        AnchoUtil = AnchoSuperficie - 2 * MargenIzquierdo;
        AltoUtil = AltoSuperficie - MargenSuperior - MargenInferior;
        Ajusta(AnchoUtil, AltoUtil);
        Datos.MarcoIzquierda += MargenIzquierdo;
        Datos.MarcoArriba += MargenSuperior;
        const int x = Datos.MarcoIzquierda, y = Datos.MarcoArriba;
        Contorno(*l, x, y - 30, x + Datos.MarcoAncho, y + Datos.MarcoAlto);
        l->PonAnchoPluma(8);
        MargenSuperior = 200;
        Contorno(*l, MargenIzquierdo, MargenSuperior, MargenIzquierdo + AnchoUtil, MargenSuperior + AltoUtil + 30);
        l->PonAnchoPluma(ancho);
        l->PonColorPluma(color);
    } else if (Destino == "plantilla" && l) {
        AjustaPlantilla();
        l->PonAnchoPluma(20);
        l->PonColorPluma(Colores::Negro);
        const int w = Redondea(Datos.Anchura * Plantilla::UnidadesPorCm);
        const int h = Redondea(Datos.Altura * Plantilla::UnidadesPorCm);
        Contorno(*l, 0, 0, w, h);
        Datos.CentroX = Datos.MarcoAncho / 2.0;
        // The style the parameter window gives, for the full height of the dial.
        Datos.LongitudGnomon = Finito(CalculaGnomon(Datos.MarcoAlto, Datos.Latitud));
        return;
    }
    Datos.CentroX = Datos.MarcoAncho / 2.0;
    Datos.LongitudGnomon = Finito(CalculaGnomon(0.8 * Datos.MarcoAlto, Datos.Latitud));
}

TTextosLeyenda TextosLeyenda(double gnomonCm, double estilar, double subestilar) {
    return {"Long. Gnomon: " + Numero(gnomonCm) + " cm.", "Ang. Estilar: " + Numero(RadAGrados(estilar)) + " º (+ Izquierda)",
            "Ang. Subestilar: " + Numero(RadAGrados(subestilar)) + " º"};
}

void DibujaLeyenda() {
    TLienzo* l = LienzoActual;
    if (Destino != "impresora" || !l) return;
    const TTextosLeyenda textos = TextosLeyenda(Finito(CalculaGnomon(Datos.Altura, Datos.Latitud)),
                                                Finito(Datos.AnguloEstilar), Finito(Datos.AnguloSubestilar));
    l->PonTamanoLetra(16);
    l->Texto(70, 100, "ORVANTO v" ORVANTO_VERSION);
    l->Texto(800, 100, LeeCadena(Datos.Lugar));
    // At 2000 dots the season runs off a 300-dpi page: end it inside the title box instead.
    const std::string estacion = Datos.VeranoOtono ? "Verano - Otoño" : "Invierno - Primavera";
    const int finCaja = AnchoSuperficie - MargenIzquierdo - 20;
    const int ancho = l->AnchoTexto(estacion);
    l->Texto(ancho > 0 && 2000 + ancho > finCaja ? std::max(800, finCaja - ancho) : 2000, 100, estacion);
    l->PonTamanoLetra(10);
    const int y0 = AltoSuperficie - 310;
    l->Texto(1450, y0, textos.gnomon);
    l->Texto(1450, y0 + 50, textos.estilar);
    l->Texto(1450, y0 + 100, textos.subestilar);
    const int derecha = AnchoSuperficie - MargenIzquierdo;
    l->Linea(50, 70, derecha, 70);
    l->Linea(derecha, 70, derecha, 180);
    l->Linea(derecha, 180, 50, 180);
    l->Linea(50, 180, 50, 70);
}
