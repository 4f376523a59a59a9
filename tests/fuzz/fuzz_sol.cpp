// Any bytes as a .sol file: read, drawn as opened (print and export may come before any
// computation), then copied into the parameter window, computed and drawn again.
#include <QGuiApplication>
#include <QByteArray>
#include <QImage>
#include <QXmlStreamReader>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>

#include "data/Calculo.h"
#include "data/Datos.h"
#include "data/FicheroSol.h"
#include "data/Mensajes.h"
#include "drawing/Dibujo.h"
#include "drawing/Lienzo.h"
#include "drawing/Plantilla.h"
#include "data/Geometria.h"

namespace {
void Falla(const char* por) {
    std::fprintf(stderr, "fuzz_sol: %s\n", por);
    std::abort();
}

void DibujaTodo(bool pintorReal) {
    for (const EDestino destino : {EDestino::Pantalla, EDestino::Impresora}) {
        TLienzoGrabador grabador;
        TDispositivos d;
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
        d.anchoPantalla = 160;
        d.altoPantalla = 100;
        d.imagen = &imagen;
        DibujaReloj(EDestino::Pantalla, d);
    }
    {
        // The template is an output: whatever it makes of the record, the record stays.
        const TDatosReloj antes = Datos;
        TCara cara;
        if (DibujaCara(cara, false)) {
            const std::string svg = PlantillaSvg(cara);
            // Place names and hour texts of any bytes still make well-formed XML.
            QXmlStreamReader xml(QByteArray::fromStdString(svg));
            while (!xml.atEnd()) xml.readNext();
            if (xml.hasError()) Falla("the SVG is not well-formed XML");
            CortaEnHojas(cara);
        }
        if (std::memcmp(&antes, &Datos, sizeof antes) != 0) Falla("the template changed the record");
    }
    std::ostringstream dxf;
    TDispositivos d;
    d.dxf = &dxf;
    DibujaReloj(EDestino::DXF, d);
    const std::string texto = dxf.str();
    for (const char* malo : {"NAN", "INF", "nan", "inf"})
        if (texto.find(malo) != std::string::npos) Falla("a non-finite number reached the DXF text");
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static QGuiApplication app(*argc, *argv);
    EstableceFuncionMensaje([](const std::string&) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t n) {
    ReiniciaDatos();
    CorreccionHoraria = 0.0;
    try {
        LeeRegistroSol(bytes, n);
    } catch (const EErrorES&) {
        return 0;
    }
    // The working longitude is whatever the last accepted computation left: at most 15.
    if (n >= 512) {
        double c;
        std::memcpy(&c, bytes + 504, sizeof c);
        if (std::isfinite(c) && std::fabs(c) <= 15.0) CorreccionHoraria = c;
    }
    const bool pintorReal = n >= 513 && (bytes[512] & 1);
    DibujaTodo(pintorReal);

    TParametrosReloj p;
    CopiaDatosAParametros(p);
    if (CalculaReloj(p)) DibujaTodo(pintorReal);
    return 0;
}
