// SPDX-License-Identifier: GPL-3.0-or-later
// The record-style drawing calls on the tests' current design (RegistroPrueba.h): each draws
// the design through the program's own call and keeps what the drawing leaves, as the main
// window keeps it in its document.
#pragma once

#include <QPrinter>

#include <string>

#include "RegistroPrueba.h"
#include "drawing/Dibujo.h"
#include "drawing/Plantilla.h"
#include "drawing/PlantillaFichero.h"
#include "drawing/VistaPrevia.h"

// The hooks a window would hand to the drawings of the current design.
inline TEnlaceVentanas EnlaceVentanas;

inline bool DibujaReloj(EDestino destino, const TDispositivos& dispositivos) {
    TDiseno d = DisenoActual(dispositivos.unaHoraMas);
    const bool hecho = DibujaReloj(d, destino, dispositivos, &EnlaceVentanas);
    PonDisenoActual(d);
    return hecho;
}
inline bool DibujaReloj(const std::string& destino, const TDispositivos& dispositivos) {
    return DibujaReloj(DestinoDeNombre(destino), dispositivos);
}
inline TContextoDibujo ContextoDeDatos(EDestino destino, const TDispositivos& dispositivos) {
    return ContextoDibujo(DisenoActual(dispositivos.unaHoraMas), destino, dispositivos, &EnlaceVentanas);
}
inline bool DatosDibujables(EDestino destino) { return DatosDibujables(DisenoActual(), destino); }
inline bool ImprimeReloj(QPrinter& impresora, bool unaHoraMas) {
    TDiseno d = DisenoActual(unaHoraMas);
    const bool hecho = ImprimeReloj(impresora, d, &EnlaceVentanas);
    PonDisenoActual(d);
    return hecho;
}
inline bool DibujaCara(TCara& cara, bool unaHoraMas) {
    return DibujaCara(cara, DisenoActual(unaHoraMas), &EnlaceVentanas);
}
inline bool HazPlantilla(bool svg, bool unaHoraMas, std::string& bytes) {
    return HazPlantilla(svg, DisenoActual(unaHoraMas), bytes, &EnlaceVentanas);
}
inline bool DibujaVistaPrevia(const TParametrosReloj& p, int ancho, int alto, TDibujoPantalla& d, std::string& motivo) {
    return DibujaVistaPrevia(p, DisenoActual(), ancho, alto, d, motivo);
}
