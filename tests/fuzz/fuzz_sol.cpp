// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as a .sol file: read, drawn as opened (print and export may come before any
// computation), then copied into the parameter window, computed and drawn again.
// The harness's own choices are the last 11 bytes of an input longer than the record and them
// (inputs of 515 bytes and more); everything before them is the file, so that the block after
// the record is the fuzzer's to grow:
//   end-11..end-4  the working longitude left by an earlier computation (a double, at most 15)
//   end-3          bit 0: the screen on a real bitmap; bit 1: the page through the PDF printer,
//                  made in memory; bit 2: the template's PDF sheets; bit 3: "+ 1 Hora"
//   end-2..end-1   the bitmap's width and height over 8 (at least 8 pixels)
#include <QGuiApplication>
#include <QByteArray>
#include <QImage>
#include <QPageSize>
#include <QPrinter>
#include <QXmlStreamReader>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>

#include "data/Calculo.h"
#include "data/Datos.h"
#include "data/DatosMundo.h"
#include "data/FicheroSol.h"
#include "data/Mensajes.h"
#include "drawing/Dibujo.h"
#include "drawing/Lienzo.h"
#include "drawing/PaginaPdf.h"
#include "drawing/Plantilla.h"
#include "data/Geometria.h"
#include "RegistroPruebaDibujo.h"
#include "toolcalc/Zonas.h"

namespace {
void Falla(const char* por) {
    std::fprintf(stderr, "fuzz_sol: %s\n", por);
    std::abort();
}

// Marks for the fuzz step's report: each runs only when an input's world block was read whole
// and holds that field, so that its drawing paths are the ones fuzzed.
volatile int caminos = 0;
[[gnu::noinline]] void CaminoSur() { caminos = caminos + 1; }
[[gnu::noinline]] void CaminoZona() { caminos = caminos + 2; }
[[gnu::noinline]] void CaminoMeridiano() { caminos = caminos + 4; }

struct TOpciones {
    bool pintorReal = false, paginaPdf = false, plantillaPdf = false, unaHoraMas = false;
    int ancho = 160, alto = 100;
};

// The page as the window prints it to a file: the real printer, in memory, checked whole.
void PaginaEnPdf(const TOpciones& o) {
    QPrinter impresora(QPrinter::HighResolution);
    impresora.setOutputFormat(QPrinter::PdfFormat);
    impresora.setResolution(75);  // the same routines as at 300 dpi, a quarter of the pixels
    impresora.setPageSize(QPageSize(QPageSize::A4));
    impresora.setFullPage(true);
    TDispositivos d;
    d.impresora = &impresora;
    d.unaHoraMas = o.unaHoraMas;
    std::string bytes;
    try {
        if (ImprimePdfEnMemoria(impresora, [&] { return DibujaReloj("impresora", d); }, "fuzz.pdf", bytes) &&
            !PdfCompleto(bytes))
            Falla("a page taken as complete is not");
    } catch (const EErrorES&) {
    }
}

void DibujaTodo(const TOpciones& o) {
    const bool pintorReal = o.pintorReal;
    for (const EDestino destino : {EDestino::Pantalla, EDestino::Impresora}) {
        TLienzoGrabador grabador;
        TDispositivos d;
        d.unaHoraMas = o.unaHoraMas;
        d.lienzo = &grabador;
        d.anchoPantalla = 640;
        d.altoPantalla = 400;
        d.anchoPagina = 2480;
        d.altoPagina = 3508;
        DibujaReloj(destino, d);
    }
    if (pintorReal) {
        QImage imagen;
        TDispositivos d;
        d.anchoPantalla = o.ancho;
        d.altoPantalla = o.alto;
        d.imagen = &imagen;
        d.unaHoraMas = o.unaHoraMas;
        DibujaReloj(EDestino::Pantalla, d);
    }
    if (o.paginaPdf) PaginaEnPdf(o);
    {
        // The template is an output: whatever it makes of the record, the record stays.
        const TDatosReloj antes = Datos;
        TCara cara;
        if (DibujaCara(cara, o.unaHoraMas)) {
            const std::string svg = PlantillaSvg(cara);
            // Place names and hour texts of any bytes still make well-formed XML.
            QXmlStreamReader xml(QByteArray::fromStdString(svg));
            while (!xml.atEnd()) xml.readNext();
            if (xml.hasError()) Falla("the SVG is not well-formed XML");
            const TCorte corte = CortaEnHojas(cara);
            // The sheets themselves when they are few (a large dial is the same routines,
            // many times); over the limit the refusal comes before any drawing.
            const long long hojas = static_cast<long long>(corte.filas) * corte.columnas;
            if (o.plantillaPdf && (hojas <= 6 || hojas > Plantilla::HojasMaximas)) {
                try {
                    const std::string pdf = PlantillaPdf(cara);
                    if (pdf.rfind("%PDF-", 0) != 0) Falla("the template's PDF does not start as one");
                } catch (const EErrorES&) {
                    if (hojas <= Plantilla::HojasMaximas) Falla("a template of few sheets was refused");
                }
            }
        }
        if (std::memcmp(&antes, &Datos, sizeof antes) != 0) Falla("the template changed the record");
    }
    std::ostringstream dxf;
    TDispositivos d;
    d.dxf = &dxf;
    d.unaHoraMas = o.unaHoraMas;
    DibujaReloj(EDestino::DXF, d);
    const std::string texto = dxf.str();
    for (const char* malo : {"NAN", "INF", "nan", "inf"})
        if (texto.find(malo) != std::string::npos) Falla("a non-finite number reached the DXF text");
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // Never destroyed: at exit Qt's own storage is gone before a static would be.
    static QGuiApplication* app = new QGuiApplication(*argc, *argv);
    (void)app;
    EstableceFuncionMensaje([](const std::string&) {});
    // As the programs read a file: a zone the tz database does not know damages the block.
    EstableceCompruebaZona(EsZonaConocida);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t n) {
    ReiniciaDatos();
    CorreccionHoraria = 0.0;
    constexpr std::size_t Opciones = 11;
    const bool hayOpciones = n >= sizeof(TDatosReloj) + Opciones;
    const std::size_t fichero = hayOpciones ? n - Opciones : n;
    try {
        LeeRegistroSol(bytes, fichero);
    } catch (const EErrorES&) {
        return 0;
    }
    if (DatosMundo.Sur) CaminoSur();
    if (!DatosMundo.Zona.empty()) CaminoZona();
    if (DatosMundo.Meridiano != 0) CaminoMeridiano();
    TOpciones o;
    if (hayOpciones) {
        const std::uint8_t* op = bytes + fichero;
        // The working longitude is whatever the last accepted computation left: at most 15.
        double c;
        std::memcpy(&c, op, sizeof c);
        if (std::isfinite(c) && std::fabs(c) <= 15.0) CorreccionHoraria = c;
        o.pintorReal = op[8] & 1;
        o.paginaPdf = op[8] & 2;
        o.plantillaPdf = op[8] & 4;
        o.unaHoraMas = op[8] & 8;
        o.ancho = 8 + 8 * (op[9] % 64);
        o.alto = 8 + 8 * (op[10] % 64);
    }
    DibujaTodo(o);

    TParametrosReloj p;
    CopiaDatosAParametros(p);
    p.UnaHoraMas = o.unaHoraMas;
    p.DosHorasMas = !o.unaHoraMas;
    if (CalculaReloj(p)) DibujaTodo(o);
    return 0;
}
