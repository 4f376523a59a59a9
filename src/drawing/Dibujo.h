// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing driver: the dial face of a design on the screen bitmap, the printed page, a DXF
// file or the real-size template canvas. Every target is a canvas (drawing/Lienzo.h) and
// every curve reaches it through DibujaLinea.
#pragma once

#include <functional>
#include <iosfwd>
#include <string>

#include "data/Diseno.h"
#include "formulas/plano_general.h"

class QImage;
class QPrinter;
class TLienzo;

// What a drawing needs from the windows, handed in by the window that asks for the drawing.
// Every member is optional: the command line, the previews and the tests leave them empty.
struct TEnlaceVentanas {
    std::function<void()> OcultaParametros;      // hide the parameter window, repaint the main one
    std::function<void()> MuestraProgreso;       // centre and show the progress panel
    std::function<void()> OcultaProgreso;
    // step caption ("Dibujando hora N"), percentage and bar position 0..100
    std::function<void(const std::string& paso, int porcentaje, int barra)> Progreso;
    std::function<void(bool)> HabilitaImprimir;  // the "&Imprimir" item during a screen drawing
    std::function<void()> HabilitaOrdenes;       // the commands that need a drawn dial
};

// Where a drawing goes.
enum class EDestino {
    Ninguno,    // draws nothing
    Pantalla,   // the screen bitmap
    Impresora,  // the printed page, with its legend
    DXF,        // the curves as DXF polylines, in the frame of the last drawing
    Plantilla,  // the real-size face on a canvas in hundredths of a millimetre (drawing/Plantilla.h)
};
// "pantalla", "impresora", "DXF", "plantilla"; any other name is Ninguno.
EDestino DestinoDeNombre(const std::string& nombre);

// The devices of one drawing.
struct TDispositivos {
    // Screen: the size of the drawing area; the finished bitmap is stored in *imagen.
    int anchoPantalla = 1280;
    int altoPantalla = 800;
    QImage* imagen = nullptr;
    // Printer: the page. With no printer and no canvas the target draws nothing.
    QPrinter* impresora = nullptr;
    // DXF: the stream of the file that the export command opened.
    std::ostream* dxf = nullptr;
    // Replaces the painter of the screen or printer target (tests, benchmarks); then
    // anchoPagina x altoPagina is the printer page in dots. The template draws on this
    // canvas only.
    TLienzo* lienzo = nullptr;
    int anchoPagina = 2480;
    int altoPagina = 3508;
    // The design's legal-time choice, true for "+ 1 Hora": ContextoDibujo of a design sets it.
    bool unaHoraMas = false;
};

// How frame coordinates reach the canvas: cut to a rectangle of the frame, moved and scaled
// to device units, cut to a rectangle of the device. Nothing cut and nothing moved at start.
struct TEncuadre {
    double xa, xb, ya, yb;  // the frame cut
    bool mueve = false;
    double dx = 0.0, dy = 0.0, escala = 1.0;  // device = frame * escala + d
    double limite;                              // the device cut, +-limite on both axes
    TEncuadre();
};

// The printed page's layout in dots, set by each printer drawing.
struct TPagina {
    int margenIzquierdo = 50;
    int margenSuperior = 230;
    int margenInferior = 80;
    int anchoUtil = 0;
    int altoUtil = 0;
};

// The plane of a design's northern twin placed in a frame: its axes, the style's foot and the
// tip's height over it in frame units.
struct TPlanoDibujo {
    bool general = false;  // drawn by sampling the tip's shadow, not by the wall's formulas
    TEjesPlano ejes;
    TDisposicionPlano d;
    double fi = 0.0;
    // A point relative to the foot per unit height -> frame coordinates.
    double X(double x) const { return d.pieX + d.altura * x; }
    double Y(double y) const { return d.pieY + d.altura * y; }
};

// What the plane's geometry was worked out from, so that it is worked out again only when one
// of them changes (drawing/DibujoPlano.h).
struct TClavePlano {
    double latitud, declinacion, inclinacion, centroX, gnomon, estilar, subestilar;
    int ancho, alto, horaInicio, horaFinal;
    bool operator==(const TClavePlano&) const = default;
};

// One drawing: the design, where it goes, and what the drawing sets up while it runs. The
// design is a copy: the drawing leaves its frame and the scratch fields of its curves in
// `reloj`, and the caller decides whether its design keeps them.
struct TContextoDibujo {
    TDatosReloj reloj{};
    double correccion = 0.0;  // the design's hour correction (longitude from the meridian, degrees east)
    // The design's hemisphere and clock; a southern dial is drawn as the mirror of its
    // northern twin (formulas/hemisferio.h).
    TDatosMundo mundo;
    EDestino destino = EDestino::Ninguno;
    TDispositivos dispositivos;
    const TEnlaceVentanas* enlace = nullptr;
    // Called with the name of each layer as it starts ("fondo", "marco", "subestilo", "cruz",
    // "leyenda", "fechas", "horas solares", "horas"); tests check the order of layers with it.
    std::function<void(const std::string& capa)> avisoCapa;
    // Where the reason goes when the drawing ends early; MuestraMensaje when empty.
    std::function<void(const std::string& motivo)> avisoFallo;

    // Set by the drawing.
    TLienzo* lienzo = nullptr;  // the target's canvas while the drawing runs
    int anchoSuperficie = 0;    // the bitmap on screen, the page on the printer
    int altoSuperficie = 0;
    TEncuadre encuadre;
    double escalaPlantilla = 1.0;  // template: face units per frame unit
    TPagina pagina;
    // The plane in the current frame, kept by PlanoDelDibujo for every layer.
    mutable bool hayPlano = false;
    mutable TClavePlano clavePlano{};
    mutable TPlanoDibujo plano;
};

// A drawing of the design on `destino`, with the windows' hooks `enlace` (none by default).
TContextoDibujo ContextoDibujo(const TDiseno& diseno, EDestino destino, const TDispositivos& dispositivos,
                               const TEnlaceVentanas* enlace = nullptr);
// A drawing of `reloj` with hour correction `correccion` on `destino`, northern and on the
// meridian of Greenwich (set c.mundo for another).
TContextoDibujo ContextoDibujo(const TDatosReloj& reloj, double correccion, EDestino destino,
                               const TDispositivos& dispositivos);

// Draws the design of the context on its target. Returns false when the drawing was ended
// early (a design that cannot be drawn safely, a write error): the reason has gone to
// c.avisoFallo, or been shown through MuestraMensaje.
bool DibujaReloj(TContextoDibujo& contexto);

// Draws the design on a target and writes into it, once at the end, what the drawing leaves
// (the frame the DXF export and the shadow reuse).
bool DibujaReloj(TDiseno& diseno, EDestino destino, const TDispositivos& dispositivos,
                 const TEnlaceVentanas* enlace = nullptr);

// A screen bitmap that is no longer shown: once no copy of it is left anywhere, its memory
// goes to the next screen drawing that fits instead of a new allocation. A bitmap still held
// elsewhere is never painted over.
void DevuelveBitmap(QImage&& imagen);

// Whether the design holds what the target can draw safely: the check DibujaReloj makes first.
bool DatosDibujables(const TDiseno& diseno, EDestino destino);

// The printed page: the layout's dots are 300 to the inch on every printer.
inline constexpr double PuntosPorPulgadaPagina = 300.0;
// Prints the design on one page of impresora, at whatever resolution the printer has; the
// window's print command and the command line's page both come here, and the design keeps the
// page's frame. False when the drawing was ended early (the reason has been shown).
bool ImprimeReloj(QPrinter& impresora, TDiseno& diseno, const TEnlaceVentanas* enlace = nullptr);

// The messages of a drawing that ends early, exactly as shown.
namespace MensajeDibujo {
// Followed by the name of the first field outside what the program writes.
inline constexpr const char* DatosNoValidos = "Datos del reloj no validos: ";
inline constexpr const char* Calculo = "Error de calculo en coma flotante: el dibujo se ha interrumpido";
inline constexpr const char* Imagen = "No se puede crear la imagen del reloj";
inline constexpr const char* Impresora = "No se puede imprimir";
}  // namespace MensajeDibujo
