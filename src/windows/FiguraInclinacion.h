// SPDX-License-Identifier: GPL-3.0-or-later
// The small figure beside the inclination box: the plane seen from its side, the ground and
// the sky, tilted as typed (0 upright, 90 lying face up, negative leaning forward).
#pragma once

#include <QWidget>

class TFiguraInclinacion : public QWidget {
public:
    explicit TFiguraInclinacion(QWidget* parent = nullptr);
    // Degrees; a text that is not a number leaves the figure upright.
    void PonInclinacion(const QString& texto);
    double Inclinacion() const { return grados_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    double grados_ = 0.0;
};
