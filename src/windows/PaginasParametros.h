// SPDX-License-Identifier: GPL-3.0-or-later
// The four pages of the parameter window, one small class each. A page builds its controls,
// names each after the program's name for it, and moves its share of the window's values.
#pragma once

#include <QDoubleSpinBox>
#include "windows/FiguraInclinacion.h"

#include <QSpinBox>
#include <QValidator>
#include <QWidget>

#include "data/Calculo.h"

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QFrame;
class QDialog;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSlider;
class QToolButton;
class TSelectorZona;
struct THorarioZona;

// A spin box whose step may be negative: with -1 the up arrow lowers the value.
class TSpinEdit : public QSpinBox {
public:
    explicit TSpinEdit(QWidget* parent = nullptr) : QSpinBox(parent) {}
    void EstablecePaso(int paso);
    // The text as a whole number, or the minimum when it is not one.
    int ValorLeido() const;
    void stepBy(int pasos) override;

protected:
    StepEnabled stepEnabled() const override;

private:
    int paso_ = 1;
};

// Minutes ahead shown and typed as hours and minutes: "+1", "0", "+5:30", "-3:30".
class TSpinAdelanto : public QSpinBox {
public:
    explicit TSpinAdelanto(QWidget* parent = nullptr);

protected:
    QString textFromValue(int minutos) const override;
    int valueFromText(const QString& texto) const override;
    QValidator::State validate(QString& texto, int& pos) const override;
};

// "Localización y Dimensiones": the place, the wall, the size and the three results.
class TPaginaLocalizacion : public QWidget {
    Q_OBJECT
public:
    explicit TPaginaLocalizacion(QWidget* parent = nullptr);
    void Lee(TParametrosReloj& p) const;
    void Escribe(const TParametrosReloj& p);
    // The third result box's caption: the style's length, or its height when parallel.
    void MuestraEstilo(bool paralelo, bool horizontal);
    // The captions and the rows that the kind of dial chosen in EdTipo asks for.
    void MuestraTipo();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

public:

    QLabel* Label36;
    QToolButton* SpeedButton1;
    QLabel *Label1, *Label8, *Label27;
    QLineEdit *EdLatitudUni, *EdLatitudDec;
    QFrame* PanelHemisferio;
    QRadioButton *N, *S;
    QLabel *Label2, *Label9, *Label28;
    QLineEdit *EdLongitudUni, *EdLongitudDec;
    QFrame* PanelLongitud;
    QRadioButton *E, *W;
    QLabel *Label3, *Label10, *Label29;
    QLineEdit *EdDeclinacionUni, *EdDeclinacionDec;
    QFrame* PanelDeclinacion;
    QRadioButton *ED, *WD;
    QLabel *Label11, *Label13, *Label12, *Label14;
    QLineEdit *EdAltura, *EdAnchura;
    QLabel* LabelInclinacion;
    QLineEdit* EdInclinacion;
    TFiguraInclinacion* FiguraInclinacion;
    QLabel* LabelTipo;
    QComboBox* EdTipo;  // the kind of dial, TipoReloj
    QPushButton* BitBtn4;
    QFrame* Panel2;
    QLabel *Label24, *Label25, *Label5, *Label7, *Label15, *Label4;
    QLineEdit *EdEstilar, *EdSubestilar, *EdGnomon;

private:
    void ColocaBotonMapa();
    bool paralelo_ = false, horizontal_ = false;
};

// "Propiedades del Dibujo": which curves, how many, how fine.
class TPaginaDibujo : public QWidget {
    Q_OBJECT
public:
    explicit TPaginaDibujo(QWidget* parent = nullptr);
    void Lee(TParametrosReloj& p) const;
    void Escribe(const TParametrosReloj& p);

    QCheckBox *Inviernoprimavera2, *Veranootono2, *CheckHiperbolas, *CheckLineasCompletas;
    QCheckBox* CheckRotulos;  // the date lines labelled
    QLabel *Label37, *Label20, *Label21, *Label22, *Label23;
    QSlider *EdMes, *EdPrecision2, *EdSeparaciones2;
    TSpinEdit *EdHoraInicio, *EdHoraFinal;
    // The real sun of a year instead of the mean one; both legal times on each hour line.
    QCheckBox *CheckSolPreciso, *CheckDobleEscala;
    QLabel* LabelAnio;
    QSpinBox* EdAnio;  // 0 shows as the mean year
    // The hour lines for the zone's mean time, the noon curve alone, the old hours, own dates.
    QCheckBox *CheckCorreccionLongitud, *CheckMediodia, *CheckItalicas, *CheckBabilonicas, *CheckTemporarias;
    QLabel* LabelFechas;
    QLineEdit* EdFechas;
    // They live in a box of their own ("Otras líneas..."), the page being full.
    QPushButton* BotonLineas;
    QDialog* DialogoLineas;
    // The workshop's outputs, mm (0 shows as each one's default), and the texts as outlines.
    QLabel *LabelAlturaTexto, *LabelGrosor, *LabelGrosorPlaca;
    QDoubleSpinBox *EdAlturaTexto, *EdGrosor, *EdGrosorPlaca;
    QCheckBox* CheckContornos;
    // The year as the design takes it: 0 for the mean one, else at least the first year allowed.
    int Anio() const;
};

// "Descripción del reloj": the texts stored with the design.
class TPaginaDescripcion : public QWidget {
    Q_OBJECT
public:
    explicit TPaginaDescripcion(QWidget* parent = nullptr);
    void Lee(TParametrosReloj& p) const;
    void Escribe(const TParametrosReloj& p);

    QLabel *Label16, *Label17, *Label18, *Label19;
    QLineEdit *EdLugar, *EdFecha, *EdAutor, *EdComentario;
    // The workshop's outputs, mm (0 shows as each one's default), and the texts as outlines.
    QLabel *LabelAlturaTexto, *LabelGrosor, *LabelGrosorPlaca;
    QDoubleSpinBox *EdAlturaTexto, *EdGrosor, *EdGrosorPlaca;
    QCheckBox* CheckContornos;
};

// "Horas Adelanto": the hours ahead of solar time, and the dial's clock: the zone picker,
// the reference meridian and the hours ahead of its mean time in winter and in summer, whose
// values the two radios show.
class TPaginaAdelanto : public QWidget {
    Q_OBJECT
public:
    explicit TPaginaAdelanto(QWidget* parent = nullptr);
    void Lee(TParametrosReloj& p) const;
    void Escribe(const TParametrosReloj& p);
    // The zone the picker shows, empty when none.
    std::string Zona() const;
    // A zone chosen in the picker (or brought by the map) fills the meridian and the hours ahead.
    void ZonaElegida(const THorarioZona& horario);

    QLabel* Label26;
    QRadioButton *UnaHoraMas, *DosHorasMas;
    QLabel *LabelZona, *LabelMeridiano, *LabelMeridianoGrados, *LabelAdelantoInvierno, *LabelAdelantoVerano;
    QLabel* LabelCambioZona;  // shown when the chosen zone changes its rule in the coming years
    TSelectorZona* EdZona;
    QDoubleSpinBox* EdMeridiano;
    TSpinAdelanto *EdAdelantoInvierno, *EdAdelantoVerano;

private:
    void RotulaAdelantos();
};
