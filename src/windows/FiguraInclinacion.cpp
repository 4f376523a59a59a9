// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/FiguraInclinacion.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

TFiguraInclinacion::TFiguraInclinacion(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("FiguraInclinacion"));
}

void TFiguraInclinacion::PonInclinacion(const QString& texto) {
    QString t = texto.trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double g = t.toDouble(&ok);
    grados_ = ok && std::isfinite(g) ? std::clamp(g, -90.0, 90.0) : 0.0;
    update();
}

void TFiguraInclinacion::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, true);
    const double w = width(), h = height();
    const QPointF pie(w * 0.35, h - 3.0);
    p.setPen(QPen(QColor(120, 90, 40), 1.5));
    p.drawLine(QPointF(1.0, h - 3.0), QPointF(w - 1.0, h - 3.0));
    // The face looks to the right; reclining turns its top away from it, towards the sky.
    const double a = grados_ * 3.14159265358979 / 180.0, largo = std::min(w * 0.6, h - 5.0);
    const QPointF cima(pie.x() - largo * std::sin(a), pie.y() - largo * std::cos(a));
    p.setPen(QPen(Qt::black, 2.0));
    p.drawLine(pie, cima);
    // Where the face looks: square to the plane, from its middle.
    const QPointF medio = (pie + cima) / 2.0;
    const QPointF mira(medio.x() + 0.45 * largo * std::cos(a), medio.y() - 0.45 * largo * std::sin(a));
    p.setPen(QPen(QColor(200, 0, 0), 1.0));
    p.drawLine(medio, mira);
    p.setBrush(QColor(255, 190, 0));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(w - 5.0, 5.0), 3.0, 3.0);
}
