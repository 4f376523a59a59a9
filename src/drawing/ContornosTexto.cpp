// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/ContornosTexto.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainterPath>
#include <QPolygonF>
#include <QString>
#include <cmath>

#include "drawing/Fuente.h"

std::vector<std::vector<TPuntoContorno>> ContornosTexto(const std::string& texto, double alto) {
    std::vector<std::vector<TPuntoContorno>> contornos;
    if (!(alto > 0.0) || !std::isfinite(alto) || texto.empty()) return contornos;
    // Drawn large, unhinted, so that the curves' flattening is far finer than any tool.
    QFont letra(FamiliaDibujo());
    letra.setPixelSize(1000);
    letra.setHintingPreference(QFont::PreferNoHinting);
    letra.setStyleStrategy(QFont::NoFontMerging);
    QPainterPath camino;
    camino.addText(0.0, 0.0, letra, QString::fromStdString(texto));
    const double mayusculas = QFontMetricsF(letra).capHeight();
    if (!(mayusculas > 0.0)) return contornos;
    const double escala = alto / mayusculas;
    for (const QPolygonF& p : camino.toSubpathPolygons()) {
        std::vector<TPuntoContorno> c;
        for (const QPointF& q : p) {
            const TPuntoContorno v{q.x() * escala, q.y() * escala};
            if (!c.empty() && std::fabs(c.back().x - v.x) < 1e-9 * alto && std::fabs(c.back().y - v.y) < 1e-9 * alto) continue;
            c.push_back(v);
        }
        while (c.size() > 1 && std::fabs(c.front().x - c.back().x) < 1e-9 * alto && std::fabs(c.front().y - c.back().y) < 1e-9 * alto)
            c.pop_back();
        if (c.size() >= 3) contornos.push_back(std::move(c));
    }
    return contornos;
}
