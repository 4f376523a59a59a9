// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/PlantillaFichero.h"

#include "drawing/Plantilla.h"

bool HazPlantilla(bool svg, const TDiseno& diseno, std::string& bytes, const TEnlaceVentanas* enlace) {
    TCara cara;
    if (!DibujaCara(cara, diseno, enlace)) return false;
    bytes = svg ? PlantillaSvg(cara) : PlantillaPdf(cara);
    return true;
}
