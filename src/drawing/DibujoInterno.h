// SPDX-License-Identifier: GPL-3.0-or-later
// The pieces of the drawing driver, shared by its units and open to tests, the fuzzer and the
// benchmarks. Each acts on the design and the canvas of one drawing context.
#pragma once

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "drawing/Dibujo.h"
#include "drawing/Lienzo.h"

// Ends a drawing early; what() is the message shown. EFalloCalculo marks a value on which
// the computation cannot go on (a division by zero, a result that is not finite).
class EFalloDibujo : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
class EFalloCalculo : public EFalloDibujo {
public:
    EFalloCalculo() : EFalloDibujo(MensajeDibujo::Calculo) {}
};

// x itself; stops the drawing when it is not a finite number.
inline double Finito(double x) {
    if (!std::isfinite(x)) throw EFalloCalculo();
    return x;
}
// Nearest integer, halves to even; a value that is not finite stops the drawing. Inline: every
// line's four ends go through it.
inline int Redondea(double x) {
    Finito(x);
    // Adding and taking away 1.5 * 2^52 rounds to an integer, halves to even, as nearbyint
    // does in the default rounding mode (the program never changes it), without a call.
    constexpr double Redondeo = 6755399441055744.0;
    const double r = (std::clamp(x, -2e9, 2e9) + Redondeo) - Redondeo;
    return static_cast<int>(r);
}
// x / y; stops the drawing on a division by zero or a result that is not finite.
inline double Divide(double x, double y) {
    if (y == 0.0) throw EFalloCalculo();
    return Finito(x / y);
}

// Cuts the segment to the rectangle [xa, xb] x [ya, yb]; false when nothing is left.
bool AcotaSegmento(double& x1, double& y1, double& x2, double& y2, double xa, double xb, double ya, double yb);

// The one line primitive, frame coordinates; the context's framing cuts and moves it.
void DibujaLinea(TContextoDibujo& c, double x1, double y1, double x2, double y2);
// Ends the current curve (a DXF polyline is closed).
void TerminaCurva(TContextoDibujo& c);
// The pen of a curve on the target: screen width and colour, printer width only.
void PonPlumaCurva(TContextoDibujo& c, int anchoPantalla, TColor colorPantalla, int anchoImpresora);
// The pen of hour t's lines: noon, whole hours, subdivisions.
void PonPlumaHora(TContextoDibujo& c, double t);

// The closed outline down from (x1, y1), right, up and back, with the current pen.
void Contorno(TLienzo& l, int x1, int y1, int x2, int y2);

// The legend's lines for the style (cm) and its angles (radians), numbers as the legend
// formats them.
struct TTextosLeyenda {
    std::string gnomon, estilar, subestilar;
};
// `sur`: a southern dial, whose positive substyle turns to the right.
TTextosLeyenda TextosLeyenda(double gnomonCm, double estilar, double subestilar, bool sur = false);
// The printed legend's line for the style the page is drawn with, at the dial's real size and
// on the sheet: "Gnomon dibujado: 30.25 cm reales, 38.07 mm en la hoja".
std::string TextoGnomonDibujo(const TContextoDibujo& c);

// The layers. To add a curve: a routine here that traces it with DibujaLinea and
// TerminaCurva in frame coordinates, reading the design from c.reloj, called from the
// targets' layer lists in Dibujo.cpp.
void PintaFondo(TContextoDibujo& c);
void DibujaMarco(TContextoDibujo& c);
void DibujaLeyenda(TContextoDibujo& c);
// The mean-time hour curves over the days DiaInicial..DiaFinal, at the whole hours of a legal
// time `adelantoMin` minutes ahead of the meridian's mean time.
void DibujaHoras(TContextoDibujo& c, int DiaInicial, int DiaFinal, int adelantoMin);
// The whole hours that number a line for minutes ahead (nearest, halves up).
int HorasEnterasAdelanto(int minutos);

class TSolDelAnio;
// Month position x as the fitted curve takes it (1 to 4 from the March equinox to the June
// solstice, 7 to 10 from September to December), on the true sun: the sun entering the
// ecliptic longitude 30 (x - 1), or 180 + 30 (x - 7), degrees. Degrees.
double DeclinacionVerdaderaMes(const TSolDelAnio& sol, double x);
// The screen's hour lines are kept for the designs drawn last (drawing/Horas.cpp): how often
// they were computed and how often drawn again from what was kept.
struct TEstadoCacheHoras {
    long calculos = 0, aciertos = 0;
};
TEstadoCacheHoras EstadoCacheHoras();
// Forgets what was kept (tests, benchmarks).
void VaciaCacheHoras();
// The screen bitmap last drawn is kept with its calls (drawing/CapaPantalla.cpp): how many drawings
// were painted and how many took its pixels moved by whole pixels; of those painted, how many
// took their last lines' pixels from the drawing before, painting only what came before them.
struct TEstadoCapaPantalla {
    long pintadas = 0, movidas = 0, selladas = 0;
};
TEstadoCapaPantalla EstadoCapaPantalla();
// The screen target: the drawing's calls painted onto the kept or a new bitmap (CapaPantalla.cpp).
void Pantalla(TContextoDibujo& c);
// The layers of each target onto its canvas (Capas.cpp): the screen, the printed page, the
// real-size template and the DXF export.
void DibujaEnPantalla(TContextoDibujo& c, TLienzo& destino);
void DibujaEnPagina(TContextoDibujo& c, TLienzo& destino);
void DibujaEnPlantilla(TContextoDibujo& c, TLienzo& destino);
void DibujaEnDXF(TContextoDibujo& c, TLienzo& lienzo);
// Forgets the kept bitmap (tests, benchmarks).
void VaciaCapaPantalla();
// Zeroes the fields that the kept hour lines' key leaves out, because the lines never read them.
void QuitaCamposAjenosHoras(TDatosReloj& r);
// The progress panel at hour t of the hour lines (Horas.cpp).
void ProgresoHora(const TContextoDibujo& c, double t);
class TSolDelAnio;
// The true sun of the design's year, or none for the fitted one (DibujoPlano.cpp).
const TSolDelAnio* SolDelDiseno(const TContextoDibujo& c);
void DibujaFechas(TContextoDibujo& c, int Primero, int Ultimo);
void TrazaHiperbola(TContextoDibujo& c);
// The samples of month position `mes`'s date line inside the frame, frame coordinates (before
// a southern dial's mirror), each half from the substyle outwards, as TrazaHiperbola draws them.
struct TPuntoMarco {
    double x, y;
};
std::vector<std::vector<TPuntoMarco>> PuntosFecha(const TContextoDibujo& c, double mes);
void DibujaHorasSolares(TContextoDibujo& c);
// The number of hour `Hora` at (X, Y); with `Otra` (both legal times, the other end off the
// face) the two numbers, "1/2".
void EscribeHora(TContextoDibujo& c, double Hora, double X, double Y, double Otra = std::nan(""));

// Checks the fields of a design that the target reads against what the program itself
// writes; returns the name of the first field outside, or an empty string.
// `mundo`: the plane's tilt and the hemisphere.
std::string CampoFueraDeRango(const TDatosReloj& r, double correccion, EDestino destino, const TDatosMundo& mundo);
