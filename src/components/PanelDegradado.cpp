// SPDX-License-Identifier: GPL-3.0-or-later
#include "components/PanelDegradado.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QResizeEvent>

#include <cstdint>

TColorPanel TColorPanel::Rgb(int r, int g, int b) {
    TColorPanel c;
    c.rgb_ = qRgb(r & 0xff, g & 0xff, b & 0xff);
    return c;
}

TColorPanel TColorPanel::Sistema(QPalette::ColorRole rol) {
    TColorPanel c;
    c.sistema_ = true;
    c.rol_ = rol;
    return c;
}

QRgb TColorPanel::Resuelve(const QPalette& paleta) const {
    return sistema_ ? paleta.color(QPalette::Active, rol_).rgb() : rgb_;
}

TColorPanel ColorSombraBoton() { return TColorPanel::Sistema(QPalette::Dark); }
TColorPanel ColorPlata() { return TColorPanel::Rgb(192, 192, 192); }
TColorPanel ColorNegro() { return TColorPanel::Rgb(0, 0, 0); }
TColorPanel ColorBlanco() { return TColorPanel::Rgb(255, 255, 255); }

int MulDiv(int a, int b, int c) {
    if (c == 0) return -1;
    const std::int64_t p = static_cast<std::int64_t>(a) * b;
    std::int64_t q = p / c;
    const std::int64_t r = p % c;
    // |r| / |c| >= 1/2 moves away from zero
    if (2 * (r < 0 ? -r : r) >= (c < 0 ? -static_cast<std::int64_t>(c) : c)) q += ((p < 0) != (c < 0)) ? -1 : 1;
    return static_cast<int>(q);
}

TgradientPanel::TgradientPanel(QWidget* owner) : QWidget(owner) {
    resize(377, 121);
    beginColor_ = ColorSombraBoton();
    endColor_ = ColorPlata();
    numColores_ = 255;
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TgradientPanel::setBeginColor(const TColorPanel& c) {
    if (c == beginColor_) return;
    beginColor_ = c;
    update();
}

void TgradientPanel::setEndColor(const TColorPanel& c) {
    if (c == endColor_) return;
    endColor_ = c;
    update();
}

void TgradientPanel::setCaption(const QString& c) {
    if (c == caption_) return;
    caption_ = c;
    update();
}

void TgradientPanel::CalculaColores() {
    const QRgb c1 = beginColor_.Resuelve(palette());
    const QRgb c2 = endColor_.Resuelve(palette());
    const int r1 = qRed(c1), g1 = qGreen(c1), b1 = qBlue(c1);
    const int dR = qRed(c2) - r1, dG = qGreen(c2) - g1, dB = qBlue(c2) - b1;
    for (int i = 0; i <= 255; ++i) {
        // modulo 256: the entry past the end colour may wrap
        const int r = (r1 + MulDiv(i, dR, numColores_ - 1)) & 0xff;
        const int g = (g1 + MulDiv(i, dG, numColores_ - 1)) & 0xff;
        const int b = (b1 + MulDiv(i, dB, numColores_ - 1)) & 0xff;
        colores_[static_cast<std::size_t>(i)] = qRgb(r, g, b);
    }
}

void TgradientPanel::PintaDegradado(QPainter& canvas, int W, int H) {
    CalculaColores();
    if (W <= 0 || H <= 0) return;
    QImage bitmap(W, H, QImage::Format_RGB32);
    {
        QPainter p(&bitmap);
        for (int i = 0; i <= numColores_; ++i) {
            const QColor color(colores_[static_cast<std::size_t>(i)]);
            if (direccion_ == TDireccion::Vertical) {
                const int y1 = MulDiv(i, H, numColores_), y2 = MulDiv(i + 1, H, numColores_);
                if (y2 > y1) p.fillRect(0, y1, W, y2 - y1, color);
            } else {
                const int x1 = MulDiv(i, W, numColores_), x2 = MulDiv(i + 1, W, numColores_);
                if (x2 > x1) p.fillRect(x1, 0, x2 - x1, H, color);
            }
        }
    }
    canvas.drawImage(0, 0, bitmap);
}

void TgradientPanel::paintEvent(QPaintEvent*) {
    QPainter canvas(this);
    PintaDegradado(canvas, width(), height());
    if (caption_.isEmpty()) return;
    canvas.setFont(font());
    const QFontMetrics fm(font());
    const int h = fm.height();  // the line height of "W"
    const int y = (height() - h) / 2;
    canvas.setPen(palette().color(QPalette::WindowText));
    canvas.drawText(4, y + fm.ascent(), caption_);
}

void TgradientPanel::resizeEvent(QResizeEvent* e) {
    // the bands depend on the whole size
    QWidget::resizeEvent(e);
    update();
}
