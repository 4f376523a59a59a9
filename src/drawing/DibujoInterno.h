// The pieces of the drawing driver, shared by its units and open to tests, the fuzzer and the
// benchmarks. Everything acts on Datos and on the devices of the drawing that is running.
#pragma once

#include <cmath>
#include <functional>
#include <iosfwd>
#include <memory>
#include <stdexcept>
#include <string>

#include "drawing/Dibujo.h"
#include "drawing/Lienzo.h"

class QImage;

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

// The devices of the drawing that is running; null when the target has none.
extern TLienzo* LienzoActual;       // screen or printer canvas
extern std::ostream* SalidaDXF;     // DXF target
extern bool UnaHoraMasActual;       // hours-ahead choice read when the drawing started
extern std::unique_ptr<QImage> ImagenReloj;  // the screen bitmap while it is being drawn
// Size of the drawing surface: the bitmap on screen, the page on the printer.
extern int AnchoSuperficie;
extern int AltoSuperficie;

// Template target: face units (hundredths of a millimetre) per frame unit.
extern double EscalaPlantilla;

// Printer page layout (dots), set anew by every printer drawing.
extern int MargenIzquierdo;
extern int MargenSuperior;
extern int MargenInferior;
extern int AnchoUtil;
extern int AltoUtil;

// Called with the name of each layer as it starts ("fondo", "marco", "subestilo", "cruz",
// "leyenda", "fechas", "horas solares", "horas"); tests use it to check the order of layers.
extern std::function<void(const std::string& capa)> AvisoCapa;

// Nearest integer, halves to even; a value that is not finite stops the drawing.
int Redondea(double x);
// x itself; stops the drawing when it is not a finite number.
inline double Finito(double x) {
    if (!std::isfinite(x)) throw EFalloCalculo();
    return x;
}
// x / y; stops the drawing on a division by zero or a result that is not finite.
inline double Divide(double x, double y) {
    if (y == 0.0) throw EFalloCalculo();
    return Finito(x / y);
}

// Cuts the segment to the rectangle [xa, xb] x [ya, yb]; false when nothing is left.
bool AcotaSegmento(double& x1, double& y1, double& x2, double& y2, double xa, double xb, double ya, double yb);

// The one line primitive, frame coordinates; does not clip.
void DibujaLinea(double x1, double y1, double x2, double y2);
// Ends the current curve: SEQEND in DXF when a polyline is open; closes it in every case.
void TerminaCurva();
// The pen of a curve on the current target: screen width and colour, printer width only.
void PonPlumaCurva(int anchoPantalla, TColor colorPantalla, int anchoImpresora);
// The pen and DXF width of hour t's lines: noon, whole hours, subdivisions.
void PonPlumaHora(double t);

// The closed outline down from (x1, y1), right, up and back, with the current pen.
void Contorno(TLienzo& l, int x1, int y1, int x2, int y2);

// The legend's lines for the style (cm) and its angles (radians), numbers as the legend
// formats them.
struct TTextosLeyenda {
    std::string gnomon, estilar, subestilar;
};
TTextosLeyenda TextosLeyenda(double gnomonCm, double estilar, double subestilar);

void PintaFondo();
void DibujaMarco();
void DibujaLeyenda();
void DibujaHoras(int DiaInicial, int DiaFinal);
void DibujaFechas(int Primero, int Ultimo);
void TrazaHiperbola();
void DibujaHorasSolares();
void EscribeHora(double Hora, double X, double Y);

// Checks the record fields that the target reads against what the program itself writes;
// returns the name of the first field outside, or an empty string.
std::string CampoFueraDeRango(const std::string& destino);
