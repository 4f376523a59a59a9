// SPDX-License-Identifier: GPL-3.0-or-later
// The command line's PNG encoder: what a reader decodes is the picture, pixel for pixel.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <functional>
#include <string>

#include "cli/Png.h"

namespace {
struct TCaso {
    const char* nombre;
    std::function<QImage()> imagen;
};

// A drawing's kind of picture: white, pens of a few colours, smoothed strokes' greys.
QImage Dibujo(int ancho, int alto) {
    QImage i(ancho, alto, QImage::Format_RGB32);
    i.fill(Qt::white);
    QPainter p(&i);
    p.setPen(QPen(Qt::red, 3));
    p.drawLine(0, 0, ancho - 1, alto - 1);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::blue, 1.5));
    p.drawEllipse(QRectF(2.5, 3.5, ancho * 0.7, alto * 0.6));
    p.end();
    i.setDotsPerMeterX(11811);  // 300 dpi
    i.setDotsPerMeterY(11811);
    return i;
}

const TCaso Casos[] = {
    {"a drawing", [] { return Dibujo(301, 173); }},
    {"one pixel", [] {
         QImage i(1, 1, QImage::Format_RGB32);
         i.fill(QColor(12, 34, 56));
         return i;
     }},
    {"every colour of a row", [] {
         QImage i(256, 3, QImage::Format_RGB32);
         for (int x = 0; x < 256; ++x) {
             i.setPixel(x, 0, qRgb(x, 255 - x, x / 2));
             i.setPixel(x, 1, qRgb(x, x, x));
             i.setPixel(x, 2, qRgb(255 - x, 0, x));
         }
         return i;
     }},
    {"another pixel format", [] { return Dibujo(64, 40).convertToFormat(QImage::Format_RGB888); }},
    {"see-through pixels", [] {
         QImage i(50, 20, QImage::Format_ARGB32);
         for (int y = 0; y < 20; ++y)
             for (int x = 0; x < 50; ++x) i.setPixel(x, y, qRgba(x * 5, y * 12, 200, (x * 7 + y) % 256));
         return i;
     }},
};
}  // namespace

TEST(Png, DecodesToThePicturePixelForPixel) {
    for (const TCaso& c : Casos) {
        const QImage original = c.imagen();
        std::string bytes;
        ASSERT_TRUE(CodificaPng(original, bytes)) << c.nombre;
        ASSERT_EQ(bytes.compare(0, 8, "\x89PNG\r\n\x1a\n"), 0) << c.nombre;
        const QImage leida = QImage::fromData(reinterpret_cast<const uchar*>(bytes.data()), static_cast<int>(bytes.size()), "PNG");
        ASSERT_FALSE(leida.isNull()) << c.nombre;
        ASSERT_EQ(leida.size(), original.size()) << c.nombre;
        EXPECT_EQ(leida.hasAlphaChannel(), original.hasAlphaChannel()) << c.nombre;
        const QImage a = original.convertToFormat(QImage::Format_ARGB32), b = leida.convertToFormat(QImage::Format_ARGB32);
        int distintos = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x) distintos += a.pixel(x, y) != b.pixel(x, y);
        EXPECT_EQ(distintos, 0) << c.nombre;
        if (original.dotsPerMeterX() == 11811) {
            EXPECT_EQ(leida.dotsPerMeterX(), 11811) << c.nombre;
            EXPECT_EQ(leida.dotsPerMeterY(), 11811) << c.nombre;
        }
    }
}

TEST(Png, NoPictureNoBytes) {
    std::string bytes = "old";
    EXPECT_FALSE(CodificaPng(QImage(), bytes));
    EXPECT_TRUE(bytes.empty());
}
