// The drawing driver: the dial face of Datos on the screen bitmap, the printed page or a DXF
// file. Every curve reaches its target through DibujaLinea.
#pragma once

#include <functional>
#include <iosfwd>
#include <string>

class QImage;
class QPrinter;
class TLienzo;

// What a drawing needs from the windows. Every member is optional: the command line and the
// tests leave the window hooks empty.
struct TEnlaceVentanas {
    std::function<void()> OcultaParametros;      // hide the parameter window, repaint the main one
    std::function<void()> MuestraProgreso;       // centre and show the progress panel
    std::function<void()> OcultaProgreso;
    // step caption ("Dibujando hora N"), percentage and bar position 0..100
    std::function<void(const std::string& paso, int porcentaje, int barra)> Progreso;
    std::function<void(bool)> HabilitaImprimir;  // the "&Imprimir" item during a screen drawing
    std::function<void()> HabilitaOrdenes;       // the commands that need a drawn dial
};
extern TEnlaceVentanas EnlaceVentanas;

// The devices of one drawing.
struct TDispositivos {
    // "pantalla": the size of the drawing area; the finished bitmap is stored in *imagen.
    int anchoPantalla = 1280;
    int altoPantalla = 800;
    QImage* imagen = nullptr;
    // "impresora": the page. With no printer and no canvas the target draws nothing.
    QPrinter* impresora = nullptr;
    // "DXF": the stream of the file that the export command opened.
    std::ostream* dxf = nullptr;
    // Replaces the painter of the screen or printer target (tests, benchmarks); then
    // anchoPagina x altoPagina is the printer page in dots. The "plantilla" target draws
    // on this canvas only.
    TLienzo* lienzo = nullptr;
    int anchoPagina = 2480;
    int altoPagina = 3508;
    // The hours-ahead choice of the parameter window: true for "+ 1 Hora".
    bool unaHoraMas = false;
};

// Drawing state shared by the curve tracers.
extern std::string Destino;        // "pantalla", "impresora", "DXF", "plantilla"; empty at start
extern bool PolilineaAbierta;
extern bool PolilineaGruesa;

// Draws the dial of Datos on the target "pantalla", "impresora" or "DXF", or its real-size
// face on the canvas of "plantilla" (see drawing/Plantilla.h); any other string draws nothing. Returns false when the drawing was ended early (a record that cannot be
// drawn safely, a write error): the reason has been shown through MuestraMensaje.
bool DibujaReloj(const std::string& destino, const TDispositivos& dispositivos);

// Whether Datos holds what the target can draw safely: the check DibujaReloj makes first.
bool DatosDibujables(const std::string& destino);

// The printed page: the layout's dots are 300 to the inch on every printer.
inline constexpr double PuntosPorPulgadaPagina = 300.0;
// Prints the dial of Datos on one page of impresora, at whatever resolution the printer
// has; the window's print command and the command line's page both come here. False when
// the drawing was ended early (the reason has been shown).
bool ImprimeReloj(QPrinter& impresora, bool unaHoraMas);

// Resets the drawing state to its start values (tests).
void ReiniciaDibujo();

// The messages of a drawing that ends early, exactly as shown.
namespace MensajeDibujo {
// Followed by the name of the first field outside what the program writes.
inline constexpr const char* DatosNoValidos = "Datos del reloj no validos: ";
inline constexpr const char* Calculo = "Error de calculo en coma flotante: el dibujo se ha interrumpido";
inline constexpr const char* Imagen = "No se puede crear la imagen del reloj";
inline constexpr const char* Impresora = "No se puede imprimir";
}  // namespace MensajeDibujo
