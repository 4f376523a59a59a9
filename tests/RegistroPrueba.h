// SPDX-License-Identifier: GPL-3.0-or-later
// The tests' current design, held in three variables as the tests were first written against,
// and the record-style calls on it: each is one line over the design-taking call of the
// program, so what the tests check is that call.
#pragma once

#include <cstring>
#include <string>

#include "data/Calculo.h"
#include "data/Diseno.h"
#include "data/FicheroSol.h"
#include "data/Geometria.h"
#include "data/Mensajes.h"
#include "data/SombraGnomon.h"

inline TDatosReloj Datos{};
inline TDatosMundo DatosMundo;
inline double CorreccionHoraria = 0.0;

// The three as one design, and back.
inline TDiseno DisenoActual(bool unaHoraMas = false) {
    TDiseno d;
    d.reloj = Datos;
    d.mundo = DatosMundo;
    d.correccion = CorreccionHoraria;
    d.unaHoraMas = unaHoraMas;
    return d;
}
inline void PonDisenoActual(const TDiseno& d) {
    Datos = d.reloj;
    DatosMundo = d.mundo;
    CorreccionHoraria = d.correccion;
}

// The record back to zero bytes and the world block to its defaults (the hour correction stays).
inline void ReiniciaDatos() {
    std::memset(&Datos, 0, sizeof Datos);
    DatosMundo = TDatosMundo{};
}

// The computation as the window runs it: its design replaces the current one, accepted or not;
// the result boxes of p follow; a refusal is shown.
inline bool CalculaReloj(TParametrosReloj& p) {
    const TCalculo r = CalculaDiseno(p, DisenoActual(p.UnaHoraMas));
    PonDisenoActual(r.diseno);
    p.EdEstilar = r.estilar;
    p.EdSubestilar = r.subestilar;
    p.EdGnomon = r.gnomon;
    if (r.aceptado) {
        p.EstiloParalelo = r.estiloParalelo;
        p.PlanoHorizontal = r.planoHorizontal;
    }
    if (!r.aceptado) MuestraMensaje(r.rechazo.mensaje);
    return r.aceptado;
}

inline void CopiaDatosAParametros(TParametrosReloj& p) { CopiaDisenoAParametros(DisenoActual(), p); }

inline void LeeFicheroSol(const std::string& ruta) {
    TDiseno d = DisenoActual();
    LeeFicheroSol(ruta, d);
    PonDisenoActual(d);
}
inline void LeeRegistroSol(const void* bytes, std::size_t n) {
    TDiseno d = DisenoActual();
    LeeRegistroSol(bytes, n, d);
    PonDisenoActual(d);
}
inline void GrabaFicheroSol(const std::string& ruta) { GrabaFicheroSol(ruta, DisenoActual()); }
inline std::string BytesFicheroSol() { return BytesFicheroSol(DisenoActual()); }
inline bool PierdeDatosNuevos() { return PierdeDatosNuevos(DisenoActual()); }

// The geometry of the current design.
inline TGeometriaSombra GeometriaSombra(const TDatosReloj& r) { return GeometriaSombra(r, DatosMundo); }
inline double AnguloHora(double t, double D, double fi) { return AnguloHora(t, D, fi, CorreccionHoraria); }
inline TGeometriaFija PreparaGeometria() { return PreparaGeometria(Datos, CorreccionHoraria); }
inline void CortaHiperbola(double theta) { CortaHiperbola(Datos, theta); }
inline double DesplazamientoHora(double t, double N) { return DesplazamientoHora(Datos, CorreccionHoraria, t, N); }
inline void TangenteHiperbola(double x, double y) { TangenteHiperbola(Datos, x, y); }
inline void TransformaPunto(double& x, double& y) { TransformaPunto(Datos, x, y); }
inline void RecortaSegmento(double& X1, double& Y1, double& X2, double& Y2) { RecortaSegmento(Datos, X1, Y1, X2, Y2); }
