// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/TextosDibujo.h"
#include "drawing/SombraDibujo.h"

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPen>
#include <algorithm>
#include <cmath>

#include "data/SombraGnomon.h"
#include "drawing/DibujoInterno.h"

TMarcoSombra MarcoSombra(const TDatosReloj& r, const TDatosMundo& mundo) {
    TMarcoSombra m;
    m.izquierda = r.MarcoIzquierda;
    m.arriba = r.MarcoArriba;
    m.ancho = r.MarcoAncho;
    m.alto = r.MarcoAlto;
    m.geometria = GeometriaSombra(r, mundo);
    // The band starts at the centre of the dial's own face (the drawing mirrors a southern one).
    if (m.geometria.plano && mundo.Sur) m.geometria.centroX = r.MarcoAncho - m.geometria.centroX;
    return m;
}

void PintaSombra(QPainter& p, const TMarcoSombra& m, const TSombraPunta& s) {
    if (!m.Valido()) return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setClipRect(QRect(m.izquierda, m.arriba, m.ancho + 1, m.alto + 1), Qt::IntersectClip);
    const double grueso = std::max(2.0, m.alto / 160.0);
    // An analemmatic dial's rod: where it stands that day, a dark ring, sun or no sun.
    if (s.varilla && std::isfinite(s.pieX) && std::isfinite(s.pieY)) {
        p.setPen(QPen(QColor(40, 40, 40), std::max(1.5, grueso / 1.5)));
        p.setBrush(QColor(255, 255, 255));
        p.drawEllipse(QPointF(m.izquierda + s.pieX, m.arriba + s.pieY), 2.5 * grueso, 2.5 * grueso);
    }
    if (s.HaySol()) {
        // A sun grazing the wall throws the tip far away: only the part on the face is drawn.
        double x1 = s.varilla ? s.pieX : m.geometria.centroX;
        double y1 = s.varilla ? s.pieY : m.geometria.plano ? m.geometria.centroY : 0.0, x2 = s.x, y2 = s.y;
        // A style parallel to the plane has no centre: its shadow is the dot's own line.
        if (!m.geometria.paralelo && std::isfinite(x2) && std::isfinite(y2) &&
            AcotaSegmento(x1, y1, x2, y2, 0.0, m.ancho, 0.0, m.alto)) {
            QPen pluma(QColor(40, 40, 40, 200), grueso, Qt::SolidLine, Qt::RoundCap);
            p.setPen(pluma);
            p.drawLine(QPointF(m.izquierda + x1, m.arriba + y1), QPointF(m.izquierda + x2, m.arriba + y2));
        }
        if (s.x >= 0 && s.x <= m.ancho && s.y >= 0 && s.y <= m.alto) {
            const double r = 2.0 * grueso;
            p.setPen(QPen(QColor(255, 255, 255), 1.0));
            p.setBrush(QColor(255, 140, 0));
            p.drawEllipse(QPointF(m.izquierda + s.x, m.arriba + s.y), r, r);
        }
    } else {
        QFont letra = p.font();
        letra.setBold(true);
        letra.setPixelSize(std::clamp(m.alto / 20, 12, 64));
        p.setFont(letra);
        const QFontMetrics medida(letra);
        const QString sinSol = QString::fromStdString(TextoDibujo(TextoSinSol));
        const QRect caja = medida.boundingRect(sinSol).adjusted(-6, -3, 6, 3);
        const QRect sitio(m.izquierda + 8, m.arriba + 8, caja.width(), caja.height());
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 220));
        p.drawRect(sitio);
        p.setPen(QColor(40, 40, 40));
        p.drawText(sitio, Qt::AlignCenter, sinSol);
    }
    p.restore();
}
