// SPDX-License-Identifier: GPL-3.0-or-later
// Zoom and pan of the dial in the drawing area. The part in view is drawn again at the zoomed
// scale from a copy of the design, so every zoom is as sharp as the first drawing; the record,
// the printed page and the DXF never see it.
#pragma once

#include <QImage>
#include <QPoint>
#include <QSize>

#include "drawing/VistaPrevia.h"

class TVistaZoom {
public:
    static constexpr double Minimo = 1.0, Maximo = 16.0, Paso = 1.25;

    double Escala() const { return escala_; }
    bool Ampliada() const { return escala_ > Minimo; }
    // The top-left corner of the view in the zoomed drawing, pixels.
    QPoint Origen() const { return origen_; }
    // The size of the whole zoomed drawing for a view of `vista`.
    QSize Total(QSize vista) const;

    // A new zoom, brought into range, that keeps the point `fijo` of the view where it is.
    // False when nothing changed.
    bool Cambia(double escala, QPointF fijo, QSize vista);
    // Moves the drawing by `delta` view pixels (a drag), within its edges.
    bool Mueve(QPoint delta, QSize vista);
    // The whole dial in the view again.
    void Ajusta();
    // After the view changed size: the corner stays inside the drawing.
    void Limita(QSize vista);

private:
    double escala_ = Minimo;
    QPoint origen_;
};

// The part of d's design seen from `origen`, `vista` pixels wide and high, of the drawing the
// screen would make on a canvas of `total` pixels. `reloj` gets the frame of that drawing.
// A null image when the design cannot be drawn.
QImage DibujaParteAmpliada(const TDibujoPantalla& d, QSize total, QPoint origen, QSize vista, TDatosReloj& reloj);
