// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the program's glyphs, icon, splash and progress pictures into resources/.
// Build and run by hand when a picture changes:
//   g++ -std=c++20 -fPIC GeneraImagenes.cpp $(pkg-config --cflags --libs Qt6Gui) -o genera
//   QT_QPA_PLATFORM=offscreen ./genera ../
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QString>

#include <cmath>
#include <functional>

namespace {
QString raiz;

void Guarda(const QImage& img, const QString& nombre) { img.save(raiz + nombre); }

QImage Gris(const QImage& img) {
    QImage g = img.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < g.height(); ++y)
        for (int x = 0; x < g.width(); ++x) {
            const QRgb c = g.pixel(x, y);
            const int v = 128 + qGray(c) / 3;
            g.setPixel(x, y, qRgba(v, v, v, qAlpha(c) / 2));
        }
    return g;
}

void Glifo(const QString& nombre, const std::function<void(QPainter&)>& dibuja) {
    QImage img(16, 16, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        dibuja(p);
    }
    Guarda(img, QStringLiteral("glifos/%1.png").arg(nombre));
    Guarda(Gris(img), QStringLiteral("glifos/%1_des.png").arg(nombre));
}

void Sol(QPainter& p, QPointF c, double r, int rayos) {
    p.setPen(QPen(QColor(230, 150, 0), 1.2));
    for (int i = 0; i < rayos; ++i) {
        const double a = i * 2 * M_PI / rayos;
        p.drawLine(c + QPointF(std::cos(a), std::sin(a)) * r * 1.3, c + QPointF(std::cos(a), std::sin(a)) * r * 1.9);
    }
    QRadialGradient g(c, r);
    g.setColorAt(0, QColor(255, 240, 120));
    g.setColorAt(1, QColor(250, 170, 0));
    p.setBrush(g);
    p.setPen(QPen(QColor(200, 120, 0), 1));
    p.drawEllipse(c, r, r);
}

// A wall dial face with its hour lines fanning down from the style's root.
void Cuadrante(QPainter& p, QRectF r, const QColor& lineas) {
    p.setBrush(QColor(250, 245, 230));
    p.setPen(QPen(QColor(90, 70, 40), 1));
    p.drawRect(r);
    const QPointF c(r.center().x(), r.top());
    p.setPen(QPen(lineas, 1));
    for (int h = -5; h <= 5; ++h) {
        const double a = h * 15.0 * M_PI / 180.0 * 0.9;
        p.drawLine(c, c + QPointF(std::sin(a), std::cos(a)) * r.height() * 1.5);
    }
    p.setClipping(false);
}
}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    raiz = argc > 1 ? QString::fromLocal8Bit(argv[1]) + QStringLiteral("/") : QStringLiteral("./");

    Glifo(QStringLiteral("nuevo"), [](QPainter& p) {
        p.setPen(QPen(QColor(60, 60, 60), 1));
        p.setBrush(Qt::white);
        QPolygonF hoja{{3, 1}, {10, 1}, {13, 4}, {13, 15}, {3, 15}};
        p.drawPolygon(hoja);
        p.drawLine(QPointF(10, 1), QPointF(10, 4));
        p.drawLine(QPointF(10, 4), QPointF(13, 4));
        Sol(p, {8, 10}, 2.2, 8);
    });
    Glifo(QStringLiteral("abrir"), [](QPainter& p) {
        p.setPen(QPen(QColor(120, 80, 0), 1));
        p.setBrush(QColor(240, 200, 90));
        p.drawPolygon(QPolygonF{{1, 4}, {6, 4}, {7, 6}, {14, 6}, {14, 14}, {1, 14}});
        p.setBrush(QColor(255, 225, 130));
        p.drawPolygon(QPolygonF{{3, 8}, {15, 8}, {13, 14}, {1, 14}});
    });
    Glifo(QStringLiteral("grabar"), [](QPainter& p) {
        p.setPen(QPen(QColor(20, 30, 80), 1));
        p.setBrush(QColor(60, 90, 170));
        p.drawRect(QRectF(1.5, 1.5, 13, 13));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(4, 2, 8, 5));
        p.setBrush(QColor(200, 200, 200));
        p.drawRect(QRectF(4, 10, 8, 4.5));
    });
    Glifo(QStringLiteral("imprimir"), [](QPainter& p) {
        p.setPen(QPen(QColor(50, 50, 50), 1));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(4, 1.5, 8, 5));
        p.setBrush(QColor(150, 150, 160));
        p.drawRoundedRect(QRectF(1.5, 6, 13, 6), 1, 1);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(4, 10, 8, 5));
        p.setPen(QPen(QColor(40, 160, 40), 1.5));
        p.drawPoint(QPointF(12.5, 8));
    });
    Glifo(QStringLiteral("propiedades"), [](QPainter& p) {
        p.setPen(QPen(QColor(60, 60, 60), 1));
        p.setBrush(QColor(235, 235, 235));
        p.drawRect(QRectF(1.5, 1.5, 13, 13));
        p.setPen(QPen(QColor(0, 0, 160), 1.5));
        for (int i = 0; i < 3; ++i) p.drawLine(QPointF(4, 4.5 + 3.5 * i), QPointF(12, 4.5 + 3.5 * i));
        p.setBrush(QColor(220, 40, 40));
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPointF(6, 4.5), 1.6, 1.6);
        p.drawEllipse(QPointF(10, 8), 1.6, 1.6);
        p.drawEllipse(QPointF(7, 11.5), 1.6, 1.6);
    });
    Glifo(QStringLiteral("redibujar"), [](QPainter& p) {
        p.setPen(QPen(QColor(0, 120, 0), 2));
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(2.5, 2.5, 11, 11), 30 * 16, 300 * 16);
        p.setBrush(QColor(0, 120, 0));
        p.setPen(Qt::NoPen);
        p.drawPolygon(QPolygonF{{10, 1}, {15, 4}, {10, 7}});
    });
    Glifo(QStringLiteral("ayuda"), [](QPainter& p) {
        p.setBrush(QColor(30, 90, 200));
        p.setPen(QPen(QColor(10, 40, 120), 1));
        p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
        QFont f(QStringLiteral("DejaVu Sans"));
        f.setPixelSize(11);
        f.setBold(true);
        p.setFont(f);
        p.setPen(Qt::white);
        p.drawText(QRectF(0, 0, 16, 16), Qt::AlignCenter, QStringLiteral("?"));
    });
    Glifo(QStringLiteral("salir"), [](QPainter& p) {
        p.setPen(QPen(QColor(90, 60, 30), 1));
        p.setBrush(QColor(170, 120, 70));
        p.drawRect(QRectF(2.5, 1.5, 8, 13));
        p.setPen(QPen(QColor(200, 0, 0), 2));
        p.drawLine(QPointF(8, 8), QPointF(15, 8));
        p.drawLine(QPointF(12, 5), QPointF(15, 8));
        p.drawLine(QPointF(12, 11), QPointF(15, 8));
    });
    Glifo(QStringLiteral("mapa"), [](QPainter& p) {
        p.setPen(QPen(QColor(40, 80, 40), 1));
        p.setBrush(QColor(170, 210, 240));
        p.drawRect(QRectF(1.5, 2.5, 13, 11));
        p.setBrush(QColor(120, 180, 90));
        p.drawPolygon(QPolygonF{{3, 5}, {9, 4}, {13, 6}, {12, 11}, {7, 12}, {4, 10}});
        p.setBrush(QColor(220, 0, 0));
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPointF(8, 8), 1.5, 1.5);
    });

    // Program icon: a wall dial under the sun.
    {
        QImage img(32, 32, QImage::Format_ARGB32);
        img.fill(Qt::transparent);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        Sol(p, {24, 7}, 4, 10);
        Cuadrante(p, QRectF(3.5, 12.5, 22, 17), QColor(200, 0, 0));
        p.setPen(QPen(Qt::black, 2));
        p.drawLine(QPointF(14.5, 12.5), QPointF(14.5, 21));
        Guarda(img, QStringLiteral("imagenes/icono.png"));
    }
    // Splash background, 300 x 225: a warm sky and a dial's hour lines.
    {
        QImage img(300, 225, QImage::Format_RGB32);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        QLinearGradient cielo(0, 0, 0, 225);
        cielo.setColorAt(0, QColor(255, 250, 225));
        cielo.setColorAt(1, QColor(235, 200, 140));
        p.fillRect(img.rect(), cielo);
        const QPointF c(150, 40);
        for (int h = -6; h <= 6; ++h) {
            const double a = h * 15.0 * M_PI / 180.0 * 0.85;
            p.setPen(QPen(QColor(200, 120, 60, h == 0 ? 140 : 70), h == 0 ? 3 : 1.5));
            p.drawLine(c, c + QPointF(std::sin(a), std::cos(a)) * 320);
        }
        p.setPen(QPen(QColor(80, 80, 200, 60), 1.5));
        p.setBrush(Qt::NoBrush);
        for (int k = 0; k < 3; ++k) {
            QPainterPath hiperbola;
            for (int i = -150; i <= 150; i += 5) {
                const double x = 150 + i;
                const double y = 120 + k * 30 + 0.002 * (1 + k) * i * i;
                if (i == -150) hiperbola.moveTo(x, y); else hiperbola.lineTo(x, y);
            }
            p.drawPath(hiperbola);
        }
        Guarda(img, QStringLiteral("imagenes/carga.png"));
    }
    // Progress panel background, 288 x 74.
    {
        QImage img(288, 74, QImage::Format_RGB32);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        QLinearGradient g(0, 0, 288, 0);
        g.setColorAt(0, QColor(250, 250, 240));
        g.setColorAt(1, QColor(220, 230, 245));
        p.fillRect(img.rect(), g);
        const QPointF c(250, -10);
        p.setPen(QPen(QColor(190, 190, 220), 1));
        for (int h = -4; h <= 4; ++h) {
            const double a = h * 15.0 * M_PI / 180.0;
            p.drawLine(c, c + QPointF(std::sin(a), std::cos(a)) * 120);
        }
        Guarda(img, QStringLiteral("imagenes/progreso.png"));
    }
    return 0;
}
