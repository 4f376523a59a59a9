// The equation-of-time chart: one year of the difference between sundial and clock time,
// with a readout that follows the mouse.
#pragma once

#include <QPicture>
#include <QWidget>

#include <functional>

class QLabel;
class QPushButton;

// --- computation, no window -------------------------------------------------------------

// Equation of time of day d (1 = 1 January; any integer) in minutes, apparent minus mean.
// Its own degrees-to-radians factor 3.14159 / 180, so it differs from EcuacionTiempo by less
// than 0.0002 minutes.
double EcuacionTiempoDia(int d);

// Chart scale in pixels of the picture: day d at x = 30 + round(1.15 d), v minutes at
// y = 140 + 6 v (positive values below the zero line).
int XDeDia(int d);
int YDeMinutos(double v);
// The day under pointer column X: (X - 30) / 1.15 rounded.
int DiaDeX(int X);

// What the readout shows for the pointer at (X, Y) of the chart.
struct TLectura {
    bool Visible = false;
    int Dia = 0;
    double Valor = 0.0;     // minutes
    int Izquierda = 0;      // readout's left and top edges
    int Arriba = 0;
};
TLectura LeeGrafica(int X, int Y);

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
    QPushButton* SALIR;

protected:
    void changeEvent(QEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    QPicture grafica_;
};
