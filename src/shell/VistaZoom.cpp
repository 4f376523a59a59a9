// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/VistaZoom.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

#include "data/Mensajes.h"
#include "drawing/Dibujo.h"
#include "drawing/LienzoPantalla.h"

QSize TVistaZoom::Total(QSize vista) const {
    return {static_cast<int>(std::nearbyint(vista.width() * escala_)),
            static_cast<int>(std::nearbyint(vista.height() * escala_))};
}

void TVistaZoom::Limita(QSize vista) {
    const QSize t = Total(vista);
    origen_.setX(std::clamp(origen_.x(), 0, std::max(0, t.width() - vista.width())));
    origen_.setY(std::clamp(origen_.y(), 0, std::max(0, t.height() - vista.height())));
}

bool TVistaZoom::Cambia(double escala, QPointF fijo, QSize vista) {
    escala = std::clamp(escala, Minimo, Maximo);
    // a step that lands within a hair of a whole zoom is taken as it, so 1 comes back exactly
    if (std::fabs(escala - std::nearbyint(escala)) < 1e-9) escala = std::nearbyint(escala);
    if (escala == escala_ || vista.isEmpty()) return false;
    const QSize antes = Total(vista);
    const double rx = (origen_.x() + fijo.x()) / std::max(1, antes.width());
    const double ry = (origen_.y() + fijo.y()) / std::max(1, antes.height());
    escala_ = escala;
    const QSize despues = Total(vista);
    origen_ = QPoint(static_cast<int>(std::nearbyint(rx * despues.width() - fijo.x())),
                     static_cast<int>(std::nearbyint(ry * despues.height() - fijo.y())));
    Limita(vista);
    return true;
}

bool TVistaZoom::Mueve(QPoint delta, QSize vista) {
    const QPoint antes = origen_;
    origen_ -= delta;
    Limita(vista);
    return origen_ != antes;
}

void TVistaZoom::Ajusta() {
    escala_ = Minimo;
    origen_ = QPoint();
}

QImage DibujaParteAmpliada(const TDibujoPantalla& d, QSize total, QPoint origen, QSize vista, TDatosReloj& reloj) {
    if (d.Vacio() || vista.isEmpty() || total.isEmpty()) return {};
    QImage parte(vista, QImage::Format_RGB32);
    if (parte.isNull()) return {};
    parte.fill(Qt::white);
    TDispositivos disp;
    disp.anchoPantalla = total.width();
    disp.altoPantalla = total.height();
    TDiseno diseno;
    diseno.reloj = d.datos;
    diseno.mundo = d.mundo;
    diseno.correccion = d.correccion;
    diseno.unaHoraMas = d.unaHoraMas;
    TContextoDibujo c = ContextoDibujo(diseno, EDestino::Pantalla, disp);
    // the drawing was made once already: a fault here is not told twice
    c.avisoFallo = [](const std::string&) {};
    bool hecho = false;
    {
        // The same painter as the screen's own, moved so that only the view is painted.
        QPainter pintor(&parte);
        pintor.translate(-origen);
        TLienzoPantalla lienzo(pintor);
        c.dispositivos.lienzo = &lienzo;
        hecho = DibujaReloj(c);
        lienzo.Vacia();
    }
    if (!hecho) return {};
    reloj = c.reloj;
    return parte;
}
