// SPDX-License-Identifier: GPL-3.0-or-later
// The screen's canvas: the QPainter adapter with its lines gathered per pen. Consecutive
// segments with the same pen that meet end to start are painted as one polyline, the other
// segments of that pen as one drawLines call; rectangles and texts stay in their place in the
// order. Only the pixels at the joints of a polyline may differ from painting every segment
// on its own.
#pragma once

#include <QLine>
#include <QPoint>
#include <vector>

#include "drawing/Lienzo.h"

class TLienzoPantalla : public TLienzo {
public:
    explicit TLienzoPantalla(QPainter& pintor);
    ~TLienzoPantalla() override;

    void PonAnchoPluma(int ancho) override;
    void PonColorPluma(TColor color) override;
    void PonEstiloPluma(EEstiloPluma estilo) override;
    int AnchoPluma() const override { return pintor_.AnchoPluma(); }
    TColor ColorPluma() const override { return pintor_.ColorPluma(); }
    void PonBrocha(TColor color) override { pintor_.PonBrocha(color); }
    void PonTamanoLetra(int puntos) override { pintor_.PonTamanoLetra(puntos); }
    void Linea(int x1, int y1, int x2, int y2) override;
    void Rectangulo(int x1, int y1, int x2, int y2) override;
    void Texto(int x, int y, const std::string& texto) override;
    int AnchoTexto(const std::string& texto) const override { return pintor_.AnchoTexto(texto); }
    void TituloTrabajo(const std::string& titulo) override { pintor_.TituloTrabajo(titulo); }
    void Recorte(int x1, int y1, int x2, int y2) override;

    // Paints the lines gathered so far; the painter must still be active.
    void Vacia();

private:
    QPainter& qp_;
    TLienzoPintor pintor_;
    EEstiloPluma estilo_ = EEstiloPluma::Continua;
    std::vector<QLine> pendientes_;
    // Scratch space kept between batches.
    std::vector<QLine> sueltas_;
    std::vector<QPoint> cadena_;
};
