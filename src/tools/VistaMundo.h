// SPDX-License-Identifier: GPL-3.0-or-later
// The world view of the location map: a plain longitude/latitude picture of the whole world
// (180 W to 180 E, 90 N to 90 S, linear in both axes) with the principal places of the tz
// database marked, a search box for them, and a cross-hair on the chosen position. Pointing
// at the picture gives a position; choosing a place gives its position and its zone.
#pragma once

#include <QString>
#include <QWidget>

#include <string>

#include "tools/VentanaMapa.h"

class QLabel;
class QLineEdit;
class QListWidget;

// The world picture's extent.
inline constexpr TLimitesMapa LimitesMundo{90.0, -90.0, -180.0, 180.0};

class TMapaMundo : public QWidget {
    Q_OBJECT
public:
    explicit TMapaMundo(QWidget* parent = nullptr);

    // Handlers
    void ImagenMouseDown(int X, int Y);
    void ImagenMouseMove(int X, int Y);
    void ImagenMouseUp();
    void EdBuscaCiudadChange();
    void ListaCiudadesElige();   // the current row of the list (click, double click, Enter)

    // Puts the cross-hair on a position (when the window opens at the parameter window's place).
    void MuestraPosicion(double latitud, double longitud);

    // The last choice: a position, with the zone of the place when a place was chosen.
    double LatitudMapa = 0.0;
    double LongitudMapa = 0.0;
    std::string ZonaMapa;
    bool HayPosicion = false;

    QLabel* ImagenMundo;
    QLineEdit* EdBuscaCiudad;
    QListWidget* ListaCiudades;
    QLabel* LabelPosicion;

signals:
    void PosicionElegida();

protected:
    bool eventFilter(QObject* objeto, QEvent* e) override;

private:
    void Pinta();
    void Anuncia();

    bool arrastrando_ = false;
    int cruzX_ = -1, cruzY_ = -1;
};
