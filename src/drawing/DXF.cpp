// SPDX-License-Identifier: GPL-3.0-or-later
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

void Escribe(std::ostream& os, const std::string& bloque) {
    os.write(bloque.data(), static_cast<std::streamsize>(bloque.size()));
    if (!os) throw EErrorES("No se puede escribir el fichero DXF");
}

void Comprueba(double v) {
    if (!std::isfinite(v)) throw EErrorES("Coordenada DXF no valida");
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
    // Both numbers are checked before anything is written, so a bad one writes nothing.
    const double dy = marcoAlto - y;
    Comprueba(x);
    Comprueba(dy);
    std::string bloque;
    bloque.reserve(80);
    bloque += "   0\r\nVERTEX\r\n   8\r\n0\r\n   10\r\n";
    AnadeFijo(bloque, x, 4, 12);
    bloque += "\r\n   20\r\n";
    AnadeFijo(bloque, dy, 4, 12);
    bloque += "\r\n";
    Escribe(os, bloque);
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
