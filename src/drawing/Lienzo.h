// SPDX-License-Identifier: GPL-3.0-or-later
// The small canvas the dial is drawn on: the screen bitmap and the printer page through one
// QPainter adapter, the DXF writer (drawing/DXF.h), or a recording canvas for tests, the fuzzer
// and the benchmarks. Coordinates are device units (pixels, printer dots), y downwards.
#pragma once

#include <limits>
#include <string>
#include <vector>

class QPainter;

struct TColor {
    int r = 0, g = 0, b = 0;
    friend bool operator==(const TColor&, const TColor&) = default;
};

namespace Colores {
inline constexpr TColor Negro{0, 0, 0};
inline constexpr TColor Blanco{255, 255, 255};
inline constexpr TColor Rojo{255, 0, 0};
inline constexpr TColor Azul{0, 0, 255};
inline constexpr TColor Plata{192, 192, 192};
}  // namespace Colores

// Raya and Punto: dashes and dots (the Italian and Babylonian hours).
enum class EEstiloPluma { Continua, PuntoRaya, Raya, Punto };

// A new canvas starts with a solid black pen of width 1, a solid white brush and 8-point
// letters.
class TLienzo {
public:
    virtual ~TLienzo() = default;

    virtual void PonAnchoPluma(int ancho) = 0;
    virtual void PonColorPluma(TColor color) = 0;
    virtual void PonEstiloPluma(EEstiloPluma estilo) = 0;
    virtual int AnchoPluma() const = 0;
    virtual TColor ColorPluma() const = 0;
    // Solid brush: fills rectangles and the box behind each text.
    virtual void PonBrocha(TColor color) = 0;
    // Letter height in points of the device's resolution.
    virtual void PonTamanoLetra(int puntos) = 0;
    // The same to a fraction of a point, for the real-size outputs; a canvas that cannot
    // take fractions takes the nearest whole point.
    virtual void PonTamanoLetraReal(double puntos);

    // From (x1, y1) to (x2, y2) with the current pen; the end pixel is not set.
    virtual void Linea(int x1, int y1, int x2, int y2) = 0;
    // A line of a curve before rounding: painters round to the nearest unit, halves to even;
    // a writer that keeps fractions takes it as it is.
    virtual void LineaReal(double x1, double y1, double x2, double y2);
    // The current curve is complete: a writer that groups lines into curves closes the group.
    virtual void FinCurva() {}
    // Filled with the brush, outlined with the pen; covers x1..x2-1, y1..y2-1.
    virtual void Rectangulo(int x1, int y1, int x2, int y2) = 0;
    // (x, y) is the top-left corner of the text (UTF-8).
    virtual void Texto(int x, int y, const std::string& texto) = 0;
    // Width in device units of a text in the current letters; 0 when the canvas cannot tell.
    virtual int AnchoTexto(const std::string& /*texto*/) const { return 0; }
    // The title of the print job (printer target only).
    virtual void TituloTrabajo(const std::string& /*titulo*/) {}
    // What follows is drawn inside x1..x2-1, y1..y2-1 only; an empty rectangle ends the cut.
    virtual void Recorte(int /*x1*/, int /*y1*/, int /*x2*/, int /*y2*/) {}

private:
    // The last rounded end: a curve's next line starts where it ended, and rounds it again.
    // NaN equals nothing, so nothing is taken from it before a first line.
    double finX_ = std::numeric_limits<double>::quiet_NaN(), finY_ = std::numeric_limits<double>::quiet_NaN();
    int finXRedondeado_ = 0, finYRedondeado_ = 0;
};

// Paints through a QPainter that is already active on a QImage, a QPrinter or any device.
class TLienzoPintor : public TLienzo {
public:
    // escalaLetra: points of the device per point asked, for a painter that draws in other
    // units than the device's own (the printed page, laid out in 300-dpi dots).
    explicit TLienzoPintor(QPainter& pintor, double escalaLetra = 1.0);

    void PonAnchoPluma(int ancho) override;
    void PonColorPluma(TColor color) override;
    void PonEstiloPluma(EEstiloPluma estilo) override;
    int AnchoPluma() const override { return ancho_; }
    TColor ColorPluma() const override { return color_; }
    void PonBrocha(TColor color) override;
    void PonTamanoLetra(int puntos) override;
    void PonTamanoLetraReal(double puntos) override;
    void Linea(int x1, int y1, int x2, int y2) override;
    void Rectangulo(int x1, int y1, int x2, int y2) override;
    void Texto(int x, int y, const std::string& texto) override;
    int AnchoTexto(const std::string& texto) const override;
    void Recorte(int x1, int y1, int x2, int y2) override;

private:
    void AplicaPluma();
    QPainter& pintor_;
    double escalaLetra_ = 1.0;
    int ancho_ = 1;
    TColor color_ = Colores::Negro;
    EEstiloPluma estilo_ = EEstiloPluma::Continua;
    TColor brocha_ = Colores::Blanco;
};

enum class ETrazo { AnchoPluma, ColorPluma, EstiloPluma, Brocha, TamanoLetra, Linea, Rectangulo, Texto, Titulo, Marca, Recorte };

// One recorded call, with the canvas state at that moment.
struct TTrazo {
    ETrazo tipo = ETrazo::Marca;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int ancho = 1;
    TColor color;
    EEstiloPluma estilo = EEstiloPluma::Continua;
    TColor brocha;
    int letra = 8;
    double letraReal = 0.0;  // the letters to a fraction of a point; 0: letra, whole
    std::string texto;  // texts, titles and marks
};

// Records every call in order. Marca() lets a caller put its own labels between the calls.
class TLienzoGrabador : public TLienzo {
public:
    void PonAnchoPluma(int ancho) override;
    void PonColorPluma(TColor color) override;
    void PonEstiloPluma(EEstiloPluma estilo) override;
    int AnchoPluma() const override { return ancho_; }
    TColor ColorPluma() const override { return color_; }
    void PonBrocha(TColor color) override;
    void PonTamanoLetra(int puntos) override;
    void PonTamanoLetraReal(double puntos) override;
    void Linea(int x1, int y1, int x2, int y2) override;
    void Rectangulo(int x1, int y1, int x2, int y2) override;
    void Texto(int x, int y, const std::string& texto) override;
    void TituloTrabajo(const std::string& titulo) override;
    void Recorte(int x1, int y1, int x2, int y2) override;
    void Marca(const std::string& etiqueta);

    const std::vector<TTrazo>& Trazos() const { return trazos_; }
    // The recorded calls of one kind, in order.
    std::vector<TTrazo> De(ETrazo tipo) const;
    void Borra() { trazos_.clear(); }

private:
    TTrazo Estado(ETrazo tipo) const;
    std::vector<TTrazo> trazos_;
    int ancho_ = 1;
    TColor color_ = Colores::Negro;
    EEstiloPluma estilo_ = EEstiloPluma::Continua;
    TColor brocha_ = Colores::Blanco;
    int letra_ = 8;
    double letraReal_ = 0.0;
};

// The letters' size of a recorded call, in points, fractions included.
inline double PuntosDe(const TTrazo& t) { return t.letraReal > 0.0 ? t.letraReal : t.letra; }

// Makes the recorded calls again on another canvas, in their order (marks are skipped).
void Reproduce(const std::vector<TTrazo>& trazos, TLienzo& lienzo);
