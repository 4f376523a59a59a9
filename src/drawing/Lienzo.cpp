// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/Lienzo.h"

#include <algorithm>
#include <cmath>

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPen>
#include <QString>

#include "drawing/DibujoInterno.h"
#include "drawing/Fuente.h"

namespace {
QColor AQColor(TColor c) { return QColor(c.r, c.g, c.b); }
}  // namespace

void TLienzo::LineaReal(double x1, double y1, double x2, double y2) {
    // Equal values round alike (0 and -0 both to 0).
    const int X1 = x1 == finX_ ? finXRedondeado_ : Redondea(x1);
    const int Y1 = y1 == finY_ ? finYRedondeado_ : Redondea(y1);
    const int X2 = Redondea(x2), Y2 = Redondea(y2);
    finX_ = x2;
    finY_ = y2;
    finXRedondeado_ = X2;
    finYRedondeado_ = Y2;
    Linea(X1, Y1, X2, Y2);
}

TLienzoPintor::TLienzoPintor(QPainter& pintor, double escalaLetra) : pintor_(pintor), escalaLetra_(escalaLetra) {
    pintor_.setRenderHint(QPainter::Antialiasing, false);
    pintor_.setBackgroundMode(Qt::TransparentMode);
    pintor_.setBrush(QBrush(AQColor(brocha_)));
    QFont letra = pintor_.font();
    letra.setFamilies({FamiliaDibujo()});
    // The light hinting that the usual font configuration asks for, asked for here, so the
    // glyphs do not change with the machine's configuration.
    letra.setHintingPreference(QFont::PreferVerticalHinting);
    pintor_.setFont(letra);
    PonTamanoLetra(8);
    AplicaPluma();
}

void TLienzoPintor::AplicaPluma() {
    QPen pluma(AQColor(color_));
    pluma.setWidth(ancho_ < 1 ? 1 : ancho_);
    pluma.setStyle(estilo_ == EEstiloPluma::PuntoRaya ? Qt::DashDotLine
                   : estilo_ == EEstiloPluma::Raya    ? Qt::DashLine
                   : estilo_ == EEstiloPluma::Punto   ? Qt::DotLine
                                                      : Qt::SolidLine);
    // A thin line leaves its last pixel unset (as a line-to does); thick lines have round
    // ends so that the joints of a curve show no notches.
    if (ancho_ <= 1) {
        pluma.setCapStyle(Qt::FlatCap);
        pluma.setJoinStyle(Qt::MiterJoin);
    } else {
        pluma.setCapStyle(Qt::RoundCap);
        pluma.setJoinStyle(Qt::RoundJoin);
    }
    pintor_.setPen(pluma);
}

void TLienzoPintor::PonAnchoPluma(int ancho) {
    ancho_ = ancho;
    AplicaPluma();
}

void TLienzoPintor::PonColorPluma(TColor color) {
    color_ = color;
    AplicaPluma();
}

void TLienzoPintor::PonEstiloPluma(EEstiloPluma estilo) {
    estilo_ = estilo;
    AplicaPluma();
}

void TLienzoPintor::PonBrocha(TColor color) {
    brocha_ = color;
    pintor_.setBrush(QBrush(AQColor(color)));
}

void TLienzo::PonTamanoLetraReal(double puntos) {
    PonTamanoLetra(std::isfinite(puntos) ? static_cast<int>(std::nearbyint(std::clamp(puntos, 1.0, 1e6))) : 8);
}

void TLienzoPintor::PonTamanoLetraReal(double puntos) {
    QFont letra = pintor_.font();
    letra.setPointSizeF(std::isfinite(puntos) ? std::clamp(puntos, 1.0, 1e6) * escalaLetra_ : 8.0);
    pintor_.setFont(letra);
}

void TLienzoPintor::PonTamanoLetra(int puntos) {
    QFont letra = pintor_.font();
    const int tamano = puntos < 1 ? 1 : puntos;
    if (escalaLetra_ == 1.0) letra.setPointSize(tamano);
    else letra.setPointSizeF(tamano * escalaLetra_);
    pintor_.setFont(letra);
}

void TLienzoPintor::Linea(int x1, int y1, int x2, int y2) {
    if (x1 == x2 && y1 == y2) return;  // a line-to onto its own start sets nothing
    pintor_.drawLine(x1, y1, x2, y2);
}

void TLienzoPintor::Rectangulo(int x1, int y1, int x2, int y2) {
    pintor_.drawRect(QRect(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1)));
}

void TLienzoPintor::Texto(int x, int y, const std::string& texto) {
    const QString q = QString::fromStdString(texto);
    const int opciones = Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip | Qt::TextSingleLine;
    const QRect caja = pintor_.boundingRect(QRect(x, y, 0, 0), opciones, q);
    pintor_.fillRect(caja, AQColor(brocha_));
    pintor_.drawText(caja, opciones, q);
}

int TLienzoPintor::AnchoTexto(const std::string& texto) const {
    const int opciones = Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip | Qt::TextSingleLine;
    return pintor_.boundingRect(QRect(0, 0, 0, 0), opciones, QString::fromStdString(texto)).width();
}

void TLienzoPintor::Recorte(int x1, int y1, int x2, int y2) {
    if (x2 <= x1 || y2 <= y1) {
        pintor_.setClipping(false);
        return;
    }
    pintor_.setClipRect(QRect(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1)));
}

TTrazo TLienzoGrabador::Estado(ETrazo tipo) const {
    TTrazo t;
    t.tipo = tipo;
    t.ancho = ancho_;
    t.color = color_;
    t.estilo = estilo_;
    t.brocha = brocha_;
    t.letra = letra_;
    t.letraReal = letraReal_;
    return t;
}

void TLienzoGrabador::PonAnchoPluma(int ancho) {
    ancho_ = ancho;
    trazos_.push_back(Estado(ETrazo::AnchoPluma));
}

void TLienzoGrabador::PonColorPluma(TColor color) {
    color_ = color;
    trazos_.push_back(Estado(ETrazo::ColorPluma));
}

void TLienzoGrabador::PonEstiloPluma(EEstiloPluma estilo) {
    estilo_ = estilo;
    trazos_.push_back(Estado(ETrazo::EstiloPluma));
}

void TLienzoGrabador::PonBrocha(TColor color) {
    brocha_ = color;
    trazos_.push_back(Estado(ETrazo::Brocha));
}

void TLienzoGrabador::PonTamanoLetraReal(double puntos) {
    letra_ = static_cast<int>(std::nearbyint(std::clamp(std::isfinite(puntos) ? puntos : 8.0, 1.0, 1e6)));
    letraReal_ = std::isfinite(puntos) ? std::clamp(puntos, 1.0, 1e6) : 0.0;
    trazos_.push_back(Estado(ETrazo::TamanoLetra));
}

void TLienzoGrabador::PonTamanoLetra(int puntos) {
    letraReal_ = 0.0;
    letra_ = puntos;
    trazos_.push_back(Estado(ETrazo::TamanoLetra));
}

void TLienzoGrabador::Linea(int x1, int y1, int x2, int y2) {
    TTrazo t = Estado(ETrazo::Linea);
    t.x1 = x1;
    t.y1 = y1;
    t.x2 = x2;
    t.y2 = y2;
    trazos_.push_back(t);
}

void TLienzoGrabador::Rectangulo(int x1, int y1, int x2, int y2) {
    TTrazo t = Estado(ETrazo::Rectangulo);
    t.x1 = x1;
    t.y1 = y1;
    t.x2 = x2;
    t.y2 = y2;
    trazos_.push_back(t);
}

void TLienzoGrabador::Texto(int x, int y, const std::string& texto) {
    TTrazo t = Estado(ETrazo::Texto);
    t.x1 = x;
    t.y1 = y;
    t.texto = texto;
    trazos_.push_back(t);
}

void TLienzoGrabador::TituloTrabajo(const std::string& titulo) {
    TTrazo t = Estado(ETrazo::Titulo);
    t.texto = titulo;
    trazos_.push_back(t);
}

void TLienzoGrabador::Recorte(int x1, int y1, int x2, int y2) {
    TTrazo t = Estado(ETrazo::Recorte);
    t.x1 = x1;
    t.y1 = y1;
    t.x2 = x2;
    t.y2 = y2;
    trazos_.push_back(t);
}

void TLienzoGrabador::Marca(const std::string& etiqueta) {
    TTrazo t = Estado(ETrazo::Marca);
    t.texto = etiqueta;
    trazos_.push_back(t);
}

std::vector<TTrazo> TLienzoGrabador::De(ETrazo tipo) const {
    std::vector<TTrazo> r;
    for (const TTrazo& t : trazos_)
        if (t.tipo == tipo) r.push_back(t);
    return r;
}

void Reproduce(const std::vector<TTrazo>& trazos, TLienzo& lienzo) {
    for (const TTrazo& t : trazos) {
        switch (t.tipo) {
            case ETrazo::AnchoPluma: lienzo.PonAnchoPluma(t.ancho); break;
            case ETrazo::ColorPluma: lienzo.PonColorPluma(t.color); break;
            case ETrazo::EstiloPluma: lienzo.PonEstiloPluma(t.estilo); break;
            case ETrazo::Brocha: lienzo.PonBrocha(t.brocha); break;
            case ETrazo::TamanoLetra:
                if (t.letraReal > 0.0) lienzo.PonTamanoLetraReal(t.letraReal);
                else lienzo.PonTamanoLetra(t.letra);
                break;
            case ETrazo::Linea: lienzo.Linea(t.x1, t.y1, t.x2, t.y2); break;
            case ETrazo::Rectangulo: lienzo.Rectangulo(t.x1, t.y1, t.x2, t.y2); break;
            case ETrazo::Texto: lienzo.Texto(t.x1, t.y1, t.texto); break;
            case ETrazo::Titulo: lienzo.TituloTrabajo(t.texto); break;
            case ETrazo::Recorte: lienzo.Recorte(t.x1, t.y1, t.x2, t.y2); break;
            case ETrazo::Marca: break;
        }
    }
}
