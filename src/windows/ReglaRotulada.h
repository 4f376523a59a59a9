// SPDX-License-Identifier: GPL-3.0-or-later
// A horizontal slider with its words or digits written under the ticks, laid out as one
// control: the texts follow the ticks whatever width a layout gives it.
#pragma once

#include <QStringList>
#include <QWidget>

#include <vector>

class QLabel;
class QSlider;

class TReglaRotulada : public QWidget {
public:
    // The slider is named `nombre`; its texts `nombre_rotulo0`, `nombre_rotulo1`, ...
    TReglaRotulada(QWidget* padre, const char* nombre, int minimo, int maximo, int valor, const QStringList& textos,
                   int anchoPreferido);
    QSlider* Regla() const { return regla_; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent*) override;

private:
    void Coloca();
    int AnchoTextos() const;
    QSlider* regla_;
    std::vector<QLabel*> textos_;
    int anchoPreferido_;
};
