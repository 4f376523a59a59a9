// SPDX-License-Identifier: GPL-3.0-or-later
// The location map: the user points at a map of the Iberian Peninsula, or picks a city, and
// the position goes into the parameter window's location boxes.
#pragma once

#include <QDialog>

#include <string>

#include "toolcalc/GeografiaMapa.h"

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class TCaracteristicas;
class TMapaMundo;

// --- window -------------------------------------------------------------------------------

class Tmap : public QDialog {
    Q_OBJECT
public:
    explicit Tmap(QWidget* parent = nullptr);

    // The parameter window whose location boxes "&Sí" fills.
    void EstableceVentanaParametros(TCaracteristicas* ventana) { parametros_ = ventana; }

    // Handlers
    void FormActivate();
    void Image1MouseDown(int X, int Y);
    void Image1MouseMove(int X, int Y);
    void Image1MouseUp(int X, int Y);
    void ComboBox1Change();
    void BitBtn1Click();   // "&Sí"
    void BitBtn2Click();   // "&Cancelar"
    // Between the Iberian view and the world view (tools/VistaMundo.h); the Iberian one at first.
    void BotonMundoClick();
    void MuestraMundo(bool mundo);
    bool EnMundo() const { return enMundo_; }

    TLimitesMapa Limites;
    double LatitudMapa = 0.0;
    double LongitudMapa = 0.0;
    bool Arrastrando = false;

    QFrame* Bevel1;
    QLabel* Image1;
    QFrame *LineaH, *LineaV;
    QComboBox* ComboBox1;
    QPushButton *BitBtn1, *BitBtn2;
    QLabel *Label1, *Label3, *Label2, *L;
    QLineEdit *lat, *long_;   // "long" is a keyword: the object is named "long"
    QPushButton* BotonMundo;
    TMapaMundo* Mundo;

protected:
    bool eventFilter(QObject* objeto, QEvent* e) override;
    void changeEvent(QEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void CalculaPosicion(int X, int Y);
    void MuestraPosicion(const char* letraOeste);
    void MueveCruz(int X, int Y);
    // The position taken as the map's, the cross-hair moved onto it.
    void SituaCruz(double latitud, double longitud);
    void PonPosicion(double latitud, double longitud, const char* letraOeste);
    void CajasEditadas();

    void MundoElegido();

    TCaracteristicas* parametros_ = nullptr;
    bool hayPosicion_ = false;
    bool enMundo_ = false;
    std::string zonaMundo_;  // the zone of the place chosen in the world view
};
