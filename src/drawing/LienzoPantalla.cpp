// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/LienzoPantalla.h"

#include <QPainter>
#include <QPen>

TLienzoPantalla::TLienzoPantalla(QPainter& pintor) : qp_(pintor), pintor_(pintor) {}

TLienzoPantalla::~TLienzoPantalla() {
    if (qp_.isActive()) Vacia();
}

void TLienzoPantalla::PonAnchoPluma(int ancho) {
    if (ancho != pintor_.AnchoPluma()) Vacia();
    pintor_.PonAnchoPluma(ancho);
}

void TLienzoPantalla::PonColorPluma(TColor color) {
    if (!(color == pintor_.ColorPluma())) Vacia();
    pintor_.PonColorPluma(color);
}

void TLienzoPantalla::PonEstiloPluma(EEstiloPluma estilo) {
    if (estilo != estilo_) Vacia();
    estilo_ = estilo;
    pintor_.PonEstiloPluma(estilo);
}

void TLienzoPantalla::Linea(int x1, int y1, int x2, int y2) {
    if (x1 == x2 && y1 == y2) return;  // a line-to onto its own start sets nothing
    pendientes_.emplace_back(x1, y1, x2, y2);
}

void TLienzoPantalla::Rectangulo(int x1, int y1, int x2, int y2) {
    Vacia();
    pintor_.Rectangulo(x1, y1, x2, y2);
}

void TLienzoPantalla::Texto(int x, int y, const std::string& texto) {
    Vacia();
    pintor_.Texto(x, y, texto);
}

void TLienzoPantalla::Recorte(int x1, int y1, int x2, int y2) {
    Vacia();
    pintor_.Recorte(x1, y1, x2, y2);
}

void TLienzoPantalla::Vacia() {
    if (pendientes_.empty()) return;
    // The round joints of a wide curve cost the painter an arc each; a bevel differs from the
    // arc by a pixel at most on pens this thin, and the curve's two ends keep their round caps.
    const QPen suelta = qp_.pen();
    QPen unida = suelta;
    if (suelta.widthF() > 1.0) unida.setJoinStyle(Qt::BevelJoin);
    bool enUnida = false;
    sueltas_.clear();
    const std::size_t n = pendientes_.size();
    std::size_t i = 0;
    while (i < n) {
        std::size_t j = i + 1;
        while (j < n && pendientes_[j].p1() == pendientes_[j - 1].p2()) ++j;
        if (j - i == 1) {
            sueltas_.push_back(pendientes_[i]);
        } else {
            cadena_.clear();
            cadena_.push_back(pendientes_[i].p1());
            cadena_.push_back(pendientes_[i].p2());
            for (std::size_t k = i + 1; k < j; ++k) {
                // A segment that goes on in the same direction lengthens the last one: the
                // painter has one joint fewer to make and the line covers the same pixels.
                const QPoint a = cadena_[cadena_.size() - 2], b = cadena_.back(), c = pendientes_[k].p2();
                const long long ux = b.x() - a.x(), uy = b.y() - a.y(), vx = c.x() - b.x(), vy = c.y() - b.y();
                if (ux * vy == uy * vx && ux * vx + uy * vy > 0) cadena_.back() = c;
                else cadena_.push_back(c);
            }
            if (!enUnida) {
                qp_.setPen(unida);
                enUnida = true;
            }
            qp_.drawPolyline(cadena_.data(), static_cast<int>(cadena_.size()));
        }
        i = j;
    }
    if (enUnida) qp_.setPen(suelta);
    if (!sueltas_.empty()) qp_.drawLines(sueltas_.data(), static_cast<int>(sueltas_.size()));
    pendientes_.clear();
}
