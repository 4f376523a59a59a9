// SPDX-License-Identifier: GPL-3.0-or-later
// "Sombra del gnomon": a date and a legal time, sliders over the day and the year, "Ahora"
// and a play button; while the window is open the main window's dial shows where the real
// sun puts the style's shadow.
#pragma once

#include <QWidget>

#include <functional>
#include <optional>

#include "data/SombraGnomon.h"
#include "toolcalc/Zonas.h"

class QDateEdit;
class QLabel;
class QPushButton;
class QSlider;
class QTimeEdit;
class QTimer;

class Tfrm_Sombra : public QWidget {
    Q_OBJECT
public:
    explicit Tfrm_Sombra(QWidget* parent = nullptr);

    // Hours that legal time runs ahead of universal time (the parameter window's choice), used
    // when RelojLegal is not set.
    std::function<int()> Adelanto;
    // The design's clock and the window's winter/summer choice: with a zone, legal time follows
    // the zone's calendar; without, the meridian's mean time plus the minutes ahead.
    struct TRelojLegal {
        TDatosMundo mundo;
        bool invierno = false;
        // The real place of the drawn dial (degrees, south and west negative): where the
        // Italian, Babylonian and temporary hours it draws are read.
        double latitud = 0.0, longitud = 0.0;
    };
    std::function<TRelojLegal()> RelojLegal;
    // Now, as POSIX seconds (tests put their own clock in).
    std::function<double()> Reloj;
    // Shows the shadow of the instant on the dial and says where it fell; no value when no
    // dial has been drawn.
    std::function<std::optional<TSombraPunta>(double segundosUnix)> MuestraSombra;
    // The drawn dial's frame, its size in frame units and the dial's in cm, so that the shadow
    // is told in cm from the frame's top left corner; no value before a dial is drawn.
    struct TMarcoCm {
        double ancho = 0.0, alto = 0.0;      // frame units
        double anchoCm = 0.0, altoCm = 0.0;  // the dial's width and height
    };
    std::function<std::optional<TMarcoCm>()> MarcoCm;
    // The window is gone: the dial without shadow.
    std::function<void()> OcultaSombra;

    // Handlers
    void FechaChange();
    void SliderDiaChange();
    void SliderAnioChange();
    void BtnAhoraClick();
    void BtnReproduceClick();
    void Timer1Timer();
    void BtnCerrarClick();

    TInstanteLegal Instante() const;
    void PonInstante(const TInstanteLegal& i);
    double SegundosUnix() const;
    // The shown legal time in universal time, and a POSIX instant as the design's legal time.
    THoraUniversal Universal() const;
    TInstanteLegal LegalDe(double segundosUnix) const;
    // What names the clock LegalDe reads on: the hours ahead, and the zone and meridian.
    std::string ClaveReloj() const;
    // Shows the instant on the dial again (after a new drawing or another hours-ahead choice).
    void Actualiza();

    QDateEdit* EdFecha;
    QTimeEdit* EdHora;
    QSlider* SliderDia;   // minutes of the day, 0 .. 1439
    QSlider* SliderAnio;  // day of the year, 1 .. 365 or 366
    QPushButton* BtnAhora;
    QPushButton* BtnReproduce;
    QPushButton* BtnCerrar;
    QLabel* LabelAdelanto;
    QLabel* LabelSombra;
    QTimer* Timer1;

    // Minutes that one step of the play button moves the time.
    static constexpr int PasoMinutos = 10;

protected:
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;

private:
    void Sincroniza();
    bool ocupado_ = false;
    bool abierta_ = false;
    // The hours ahead the date and time shown were read in; none before the first showing.
    // The clock the time shown was read on (ClaveReloj).
    std::optional<std::string> relojMostrado_;
};
