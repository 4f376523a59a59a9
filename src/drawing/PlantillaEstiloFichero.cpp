// SPDX-License-Identifier: GPL-3.0-or-later
// The style's template as a file: PDF sheets, one SVG drawing or the style's DXF.
#include "drawing/PlantillaEstiloFichero.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "data/Diseno.h"
#include "drawing/DXFTaller.h"
#include "drawing/Plantilla.h"
#include "drawing/PlantillaEstilo.h"

using namespace Plantilla;

const std::vector<TCapaTaller>& CapasEstilo() {
    static const std::vector<TCapaTaller> capas = {
        {CapaEstilo::Corte, Colores::Rojo, 1},
        {CapaEstilo::Marcas, Colores::Azul, 5},
        {CapaEstilo::Textos, Colores::Negro, 7},
    };
    return capas;
}

TDibujoTaller DibujoEstiloTaller(const TCara& cara, const TTrianguloEstilo& t) {
    TDibujoTaller d;
    // The face's mm, y downwards from its corner, as the DXF's, y upwards from C.
    const double cx = MargenEstilo, cy = MargenEstilo + t.soporte;
    auto punto = [&](int x, int y) { return TPuntoMm{x / static_cast<double>(UnidadesPorMm) - cx, cy - y / static_cast<double>(UnidadesPorMm)}; };
    d.lineas.push_back({CapaEstilo::Corte, {{0.0, 0.0}, {t.subestilo, 0.0}, {t.subestilo, t.soporte}}, true});
    for (const TTrazo& z : cara.trazos.Trazos()) {
        if (z.tipo == ETrazo::Linea) {
            // The three sides are the cut, drawn above as one polyline.
            if (z.color == ColorEstilo::Estilo || z.color == ColorEstilo::Subestilo || z.color == ColorEstilo::Soporte) continue;
            const TPuntoMm a = punto(z.x1, z.y1), b = punto(z.x2, z.y2);
            if (!d.lineas.empty() && d.lineas.back().capa == CapaEstilo::Marcas && !d.lineas.back().cerrada) {
                const TPuntoMm& fin = d.lineas.back().puntos.back();
                if (std::fabs(fin.x - a.x) < DXFTaller::Minimo && std::fabs(fin.y - a.y) < DXFTaller::Minimo) {
                    d.lineas.back().puntos.push_back(b);
                    continue;
                }
            }
            d.lineas.push_back({CapaEstilo::Marcas, {a, b}, false});
        } else if (z.tipo == ETrazo::Texto) {
            const TPuntoMm p = punto(z.x1, z.y1);
            // TextoTaller takes mm from the top: the DXF's y from C, turned back.
            d.textos.push_back(TextoTaller(CapaEstilo::Textos, p.x, -p.y, AltoLetra(z.letra) / UnidadesPorMm, 0.0, z.texto));
        }
    }
    double x0 = 0.0, y0 = 0.0, x1 = 0.0, y1 = 0.0;
    for (const TPolilineaTaller& l : d.lineas)
        for (const TPuntoMm& p : l.puntos) {
            x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
        }
    d.anchoMm = x1 - x0;
    d.altoMm = y1 - y0;
    d.origen = {x0, y0};
    return d;
}

bool HazPlantillaEstilo(EFormatoEstilo formato, const TDiseno& diseno, std::string& bytes) {
    TCara cara;
    TTrianguloEstilo t;
    if (!DibujaCaraEstilo(cara, diseno.reloj, diseno.mundo, &t)) return false;
    // The first sheet's data and the file's title are the design's.
    cara.reloj = diseno.reloj;
    cara.mundo = diseno.mundo;
    switch (formato) {
        case EFormatoEstilo::Svg: bytes = PlantillaSvg(cara); break;
        case EFormatoEstilo::Dxf: {
            TDibujoTaller d = DibujoEstiloTaller(cara, t);
            d.contornos = diseno.mundo.Contornos;
            bytes = DXFDeTaller(d, CapasEstilo());
            break;
        }
        case EFormatoEstilo::Pdf: bytes = PlantillaPdf(cara); break;
    }
    return true;
}
