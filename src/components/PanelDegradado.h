// SPDX-License-Identifier: GPL-3.0-or-later
// A panel painted with a linear colour gradient between two colours, with an optional
// caption over it. It is a container: other controls may sit on it.
#pragma once

#include <QPalette>
#include <QRgb>
#include <QString>
#include <QWidget>

#include <array>

class QPainter;

enum class TDireccion { Vertical = 0, Horizontal = 1 };

// A colour as the panel stores it: a plain RGB value, or a reference to a colour of the
// system scheme, resolved each time the gradient is computed.
class TColorPanel {
public:
    static TColorPanel Rgb(int r, int g, int b);
    static TColorPanel Sistema(QPalette::ColorRole rol);

    bool EsSistema() const { return sistema_; }
    // The RGB value now, with the system colours taken from the palette given.
    QRgb Resuelve(const QPalette& paleta) const;

    bool operator==(const TColorPanel& o) const {
        return sistema_ == o.sistema_ && (sistema_ ? rol_ == o.rol_ : rgb_ == o.rgb_);
    }

private:
    bool sistema_ = false;
    QPalette::ColorRole rol_ = QPalette::Window;
    QRgb rgb_ = 0xff000000;
};

// The button-shadow colour of the system scheme, and the fixed colours used by the windows.
TColorPanel ColorSombraBoton();
TColorPanel ColorPlata();
TColorPanel ColorNegro();
TColorPanel ColorBlanco();

// a * b / c through a 64-bit product, rounded to nearest with halves away from zero;
// -1 when c is 0.
int MulDiv(int a, int b, int c);

class TgradientPanel : public QWidget {
    Q_OBJECT
public:
    explicit TgradientPanel(QWidget* owner = nullptr);

    TDireccion Direccion() const { return direccion_; }
    // Takes effect at the next paint.
    void setDireccion(TDireccion d) { direccion_ = d; }

    TColorPanel BeginColor() const { return beginColor_; }
    void setBeginColor(const TColorPanel& c);
    TColorPanel EndColor() const { return endColor_; }
    void setEndColor(const TColorPanel& c);

    QString Caption() const { return caption_; }
    void setCaption(const QString& c);

    // Band colours of the last computation; 256 entries, the last one a step past EndColor.
    const std::array<QRgb, 256>& Colores() const { return colores_; }
    int NumColores() const { return numColores_; }

    void CalculaColores();
    // The gradient over W x H, composed off-screen and copied to the canvas at (0, 0).
    void PintaDegradado(QPainter& canvas, int W, int H);

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    TDireccion direccion_ = TDireccion::Vertical;
    TColorPanel beginColor_;
    TColorPanel endColor_;
    QString caption_;
    std::array<QRgb, 256> colores_{};
    int numColores_ = 255;
};
