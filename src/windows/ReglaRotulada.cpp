// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/ReglaRotulada.h"

#include <QLabel>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>

#include <algorithm>

TReglaRotulada::TReglaRotulada(QWidget* padre, const char* nombre, int minimo, int maximo, int valor,
                               const QStringList& textos, int anchoPreferido)
    : QWidget(padre), anchoPreferido_(anchoPreferido) {
    setObjectName(QString::fromLatin1(nombre) + QStringLiteral("_regla"));
    regla_ = new QSlider(Qt::Horizontal, this);
    regla_->setObjectName(QString::fromLatin1(nombre));
    regla_->setRange(minimo, maximo);
    regla_->setValue(valor);
    regla_->setTickPosition(QSlider::TicksBelow);
    regla_->setTickInterval(1);
    regla_->setPageStep(1);
    for (int i = 0; i < textos.size(); ++i) {
        auto* l = new QLabel(textos[i], this);
        l->setObjectName(regla_->objectName() + QStringLiteral("_rotulo%1").arg(i));
        textos_.push_back(l);
    }
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

// The texts side by side with a little room between them.
int TReglaRotulada::AnchoTextos() const {
    int ancho = 0;
    for (const QLabel* l : textos_) ancho += l->sizeHint().width() + 6;
    return ancho;
}

QSize TReglaRotulada::sizeHint() const {
    const int alto = regla_->sizeHint().height() + (textos_.empty() ? 0 : textos_.front()->sizeHint().height());
    return {std::max(anchoPreferido_, AnchoTextos()), alto};
}

QSize TReglaRotulada::minimumSizeHint() const {
    return {std::max(AnchoTextos(), regla_->minimumSizeHint().width()), sizeHint().height()};
}

void TReglaRotulada::resizeEvent(QResizeEvent*) { Coloca(); }

void TReglaRotulada::Coloca() {
    const int altoRegla = regla_->sizeHint().height();
    regla_->setGeometry(0, 0, width(), altoRegla);
    // the ticks are where the handle's middle stands at each value
    QStyleOptionSlider o;
    o.initFrom(regla_);
    o.orientation = Qt::Horizontal;
    o.minimum = regla_->minimum();
    o.maximum = regla_->maximum();
    o.tickPosition = regla_->tickPosition();
    const int asa = regla_->style()->pixelMetric(QStyle::PM_SliderLength, &o, regla_);
    const int n = static_cast<int>(textos_.size());
    for (int i = 0; i < n; ++i) {
        QLabel* l = textos_[static_cast<std::size_t>(i)];
        const int valor = n > 1 ? regla_->minimum() + (regla_->maximum() - regla_->minimum()) * i / (n - 1) : regla_->minimum();
        const int centro = asa / 2 + QStyle::sliderPositionFromValue(regla_->minimum(), regla_->maximum(), valor,
                                                                     width() - asa);
        const int ancho = l->sizeHint().width();
        int x = centro - ancho / 2;
        // words at the ends start and end with the slider
        if (n <= 3 && i == 0) x = 0;
        if (n <= 3 && i == n - 1) x = width() - ancho;
        x = std::clamp(x, 0, std::max(0, width() - ancho));
        l->setGeometry(x, altoRegla, ancho, height() - altoRegla);
    }
}
