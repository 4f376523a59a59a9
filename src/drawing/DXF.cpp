#include "drawing/DXF.h"

#include <cmath>
#include <initializer_list>
#include <ostream>
#include <string>

#include "data/FicheroSol.h"
#include "data/Formato.h"

namespace {
// The lines of one entity in one write: a stream that refuses part of it has taken the same
// bytes as line by line.
void Escribe(std::ostream& os, std::initializer_list<const char*> lineas) {
    std::string bloque;
    bloque.reserve(96);
    for (const char* l : lineas) {
        bloque += l;
        bloque += "\r\n";
    }
    os.write(bloque.data(), static_cast<std::streamsize>(bloque.size()));
    if (!os) throw EErrorES("No se puede escribir el fichero DXF");
}

std::string Coordenada(double v) {
    if (!std::isfinite(v)) throw EErrorES("Coordenada DXF no valida");
    return FormateaFijo(v, 4, 12);
}
}  // namespace

void DXFCabecera(std::ostream& os) {
    Escribe(os, {"    0", "SECTION", "    2", "HEADER", "    9", "$CECOLOR", "    62", "    0",
                 "    0", "ENDSEC", "    0", "SECTION", "    2", "ENTITIES"});
}

void DXFPolilinea(std::ostream& os, int ConAncho) {
    Escribe(os, {" 0", "POLYLINE", "  8", "0", " 66", "     1"});
    if (ConAncho == 1) Escribe(os, {"40", " 2.0", "41", " 2.0"});
}

void DXFVertice(std::ostream& os, double x, double y, double marcoAlto) {
    // Both numbers are formatted before anything is written, so a bad one writes nothing.
    const std::string dx = Coordenada(x);
    const std::string dy = Coordenada(marcoAlto - y);
    Escribe(os, {"   0", "VERTEX", "   8", "0", "   10", dx.c_str(), "   20", dy.c_str()});
}

void DXFFinPolilinea(std::ostream& os) { Escribe(os, {" 0", "SEQEND", "  8", "0"}); }

void DXFFin(std::ostream& os) { Escribe(os, {"0", "ENDSEC", "  0", "EOF"}); }

void TLienzoDXF::LineaReal(double x1, double y1, double x2, double y2) {
    if (!abierta_) DXFPolilinea(os_, ancho_ > 1 ? 1 : 0);
    DXFVertice(os_, x1, y1, marcoAlto_);
    DXFVertice(os_, x2, y2, marcoAlto_);
    abierta_ = true;
}

void TLienzoDXF::FinCurva() {
    if (abierta_) DXFFinPolilinea(os_);
    abierta_ = false;
}
