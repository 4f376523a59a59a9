// SPDX-License-Identifier: GPL-3.0-or-later
// The DXF writer: a HEADER section, POLYLINE/VERTEX/SEQEND entities on layer "0" and the end
// marker, line by line with CR LF. The export command owns the file; this writes to a stream.
#pragma once

#include <iosfwd>

#include "drawing/Lienzo.h"

// Each routine throws EErrorES (data/FicheroSol.h) when the stream refuses a line, and
// before writing a coordinate that is not a finite number.
void DXFCabecera(std::ostream& os);                 // leaves the ENTITIES section open
void DXFPolilinea(std::ostream& os, int ConAncho);  // 1: start and end width 2.0
// A frame point (device units, y downwards) as DXF x = x, y = marcoAlto - y.
void DXFVertice(std::ostream& os, double x, double y, double marcoAlto);
void DXFFinPolilinea(std::ostream& os);
void DXFFin(std::ostream& os);

// The DXF target as a canvas of frame units: each curve one polyline of its lines, vertices
// unrounded; a pen wider than 1 gives the polyline its width. Fills and texts are not part of
// the export. The caller writes the header and the end marker.
class TLienzoDXF : public TLienzo {
public:
    TLienzoDXF(std::ostream& os, double marcoAlto) : os_(os), marcoAlto_(marcoAlto) {}

    void PonAnchoPluma(int ancho) override { ancho_ = ancho; }
    void PonColorPluma(TColor color) override { color_ = color; }
    void PonEstiloPluma(EEstiloPluma) override {}
    int AnchoPluma() const override { return ancho_; }
    TColor ColorPluma() const override { return color_; }
    void PonBrocha(TColor) override {}
    void PonTamanoLetra(int) override {}
    void Linea(int x1, int y1, int x2, int y2) override { LineaReal(x1, y1, x2, y2); }
    void Rectangulo(int, int, int, int) override {}
    void Texto(int, int, const std::string&) override {}
    void LineaReal(double x1, double y1, double x2, double y2) override;
    void FinCurva() override;

private:
    std::ostream& os_;
    double marcoAlto_;
    int ancho_ = 1;
    TColor color_ = Colores::Negro;
    bool abierta_ = false;  // a polyline waits for its SEQEND
};
