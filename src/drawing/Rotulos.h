// SPDX-License-Identifier: GPL-3.0-or-later
// The date lines' labels ("21 jun", "21 mar / 23 sep"): each set beside its line where it
// covers no other line, after everything else is drawn. To know where the lines are, a
// drawing that labels its dates draws through TLienzoEspia, which passes every call on to the
// target's canvas unchanged and keeps the lines' places.
#pragma once

#include <limits>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "drawing/Dibujo.h"
#include "drawing/Lienzo.h"

// A box on the canvas, device units: x1..x2, y1..y2.
struct TCajaRotulo {
    double x1 = 0.0, y1 = 0.0, x2 = 0.0, y2 = 0.0;
};

class TLienzoEspia : public TLienzo {
public:
    // unidadesPorPunto: device units of one point of letters on this target.
    TLienzoEspia(TLienzo& destino, double unidadesPorPunto)
        : d_(destino), unidadesPorPunto_(unidadesPorPunto), lado_(24.0 * unidadesPorPunto) {}

    void PonAnchoPluma(int ancho) override { d_.PonAnchoPluma(ancho); }
    void PonColorPluma(TColor color) override { d_.PonColorPluma(color); }
    void PonEstiloPluma(EEstiloPluma estilo) override { d_.PonEstiloPluma(estilo); }
    int AnchoPluma() const override { return d_.AnchoPluma(); }
    TColor ColorPluma() const override { return d_.ColorPluma(); }
    void PonBrocha(TColor color) override { d_.PonBrocha(color); }
    void PonTamanoLetra(int puntos) override {
        letra_ = puntos;
        d_.PonTamanoLetra(puntos);
    }
    void PonTamanoLetraReal(double puntos) override {
        letra_ = puntos;
        d_.PonTamanoLetraReal(puntos);
    }
    void Linea(int x1, int y1, int x2, int y2) override;
    void LineaReal(double x1, double y1, double x2, double y2) override;
    void FinCurva() override { d_.FinCurva(); }
    void Rectangulo(int x1, int y1, int x2, int y2) override { d_.Rectangulo(x1, y1, x2, y2); }
    void Texto(int x, int y, const std::string& texto) override;
    int AnchoTexto(const std::string& texto) const override { return d_.AnchoTexto(texto); }
    void TituloTrabajo(const std::string& titulo) override { d_.TituloTrabajo(titulo); }
    void Recorte(int x1, int y1, int x2, int y2) override { d_.Recorte(x1, y1, x2, y2); }

    double UnidadesPorPunto() const { return unidadesPorPunto_; }
    // The box a text of the current letters takes, measured where the target can.
    TCajaRotulo CajaTexto(double x, double y, const std::string& texto) const;

    // How many lines and boxes seen so far cross the box, counted up to `tope` at most.
    int Cruces(const TCajaRotulo& caja, int tope = std::numeric_limits<int>::max()) const;
    void AnadeCaja(const TCajaRotulo& caja) { cajas_.push_back(caja); }

private:
    void Anade(double x1, double y1, double x2, double y2);
    TLienzo& d_;
    double letra_ = 8;
    double unidadesPorPunto_;
    // The lines by the cells of a coarse grid they pass, for the boxes' questions.
    double lado_;
    struct TTramo {
        double x1, y1, x2, y2;
    };
    std::vector<TTramo> tramos_;
    std::map<std::pair<long long, long long>, std::vector<std::size_t>> celdas_;
    std::vector<std::size_t> largos_;  // lines across too many cells, tested every time
    mutable std::vector<unsigned> visto_;
    mutable unsigned vuelta_ = 0;
    std::vector<TCajaRotulo> cajas_;
};

// The text of the date line of month position `mes` (1 = March equinox .. 4 = June solstice,
// 7 = September equinox .. 10 = December solstice; whole positions only): the days the sun
// is on it. The positions are the sun's own declinations, the same on a southern dial.
std::string TextoRotulo(int mes);

// Sets the labels of the design's whole-month date lines on the canvas the espia passes to.
// The lines must have been drawn through it already. Letters of `puntos` points.
void DibujaRotulos(TContextoDibujo& c, TLienzoEspia& espia, double puntos);
