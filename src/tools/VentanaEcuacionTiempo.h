// SPDX-License-Identifier: GPL-3.0-or-later
// The equation-of-time chart: one year of the difference between sundial and clock time,
// with a readout that follows the mouse.
#pragma once

#include <QPicture>
#include <QWidget>

#include <functional>

#include "toolcalc/GraficaTiempo.h"

class QLabel;
class QPushButton;

// Records the chart (grid, axes, curve) as vector drawing commands.
void GrabaGrafica(QPicture& picture);

// --- window -------------------------------------------------------------------------------

// The chart surface; paints the recorded picture and reports pointer moves.
class TPapel : public QWidget {
public:
    explicit TPapel(QWidget* parent = nullptr);
    const QPicture* Imagen = nullptr;
    std::function<void(int X, int Y)> AlMoverRaton;

protected:
    void paintEvent(QPaintEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
};

class Tfrm_Tiempo : public QWidget {
    Q_OBJECT
public:
    explicit Tfrm_Tiempo(QWidget* parent = nullptr);

    // Handlers
    void FormCreate();
    void FormActivate();
    void FormMouseMove(int X, int Y);
    void SALIRClick();

    const QPicture& Grafica() const { return grafica_; }

    TPapel* papel;
    QLabel* MesLabel[12];     // Label1 .. Label12
    QLabel* MinutoLabel[9];   // Label13 .. Label21
    QLabel* lb_ayuda;
    QLabel* lb_convenio;      // which sign means what
    QPushButton* SALIR;

protected:
    void changeEvent(QEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    QPicture grafica_;
};
