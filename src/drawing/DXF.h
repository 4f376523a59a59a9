// The DXF writer: a HEADER section, POLYLINE/VERTEX/SEQEND entities on layer "0" and the end
// marker, line by line with CR LF. The export command owns the file; this writes to a stream.
#pragma once

#include <iosfwd>

// Each routine throws EErrorES (data/FicheroSol.h) when the stream refuses a line, and
// before writing a coordinate that is not a finite number.
void DXFCabecera(std::ostream& os);                 // leaves the ENTITIES section open
void DXFPolilinea(std::ostream& os, int ConAncho);  // 1: start and end width 2.0
// A frame point (device units, y downwards) as DXF x = x, y = MarcoAlto - y.
void DXFVertice(std::ostream& os, double x, double y);
void DXFFinPolilinea(std::ostream& os);
void DXFFin(std::ostream& os);
