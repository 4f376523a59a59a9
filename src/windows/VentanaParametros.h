// SPDX-License-Identifier: GPL-3.0-or-later
// The parameter window: everything that defines one dial, on four pages, one small class per
// page (windows/PaginasParametros.h). It only moves values between its controls and the
// computation; it never computes itself.
#pragma once

#include <QDialog>
#include <QString>

#include <functional>
#include <string>

#include "data/Calculo.h"
#include "windows/PaginasParametros.h"

class QFrame;
class TSelectorZona;
class QPushButton;
class QTabWidget;
class QTimer;

// What the parameter window needs from the main window.
class IVentanaPrincipal {
public:
    virtual ~IVentanaPrincipal() = default;
    // The current design, which the main window owns; the window's values edit it.
    virtual const TDiseno& Diseno() const = 0;
    virtual void PonDiseno(const TDiseno& diseno) = 0;
    // Status-bar panel 0..6.
    virtual void PonTextoPanel(int panel, const QString& texto) = 0;
    // The current design on the screen; false when it could not be drawn (already reported).
    virtual bool DibujaPantalla() = 0;
    // Hides the gradient background that covers the drawing area.
    virtual void OcultaFondo() = 0;
    // Shows p, computed and drawn from a copy of the design, in place of the dial; false and
    // the reason when p is refused (the dial shown stays as it was).
    virtual bool MuestraVistaPrevia(const TParametrosReloj& /*p*/, std::string& /*motivo*/) { return false; }
    // The preview ends; with `restaura` the drawing from before it comes back.
    virtual void TerminaVistaPrevia(bool /*restaura*/) {}
    // Whether the current design is a dial the screen can draw; after a refused computation a
    // design that cannot be drawn is left alone, since the refusal has already been told.
    virtual bool HayRelojQueDibujar() const { return true; }
};

class TCaracteristicas : public QDialog {
    Q_OBJECT
public:
    explicit TCaracteristicas(QWidget* parent = nullptr);

    void EstableceVentanaPrincipal(IVentanaPrincipal* principal) { principal_ = principal; }
    // Shows the location map modally; set by whoever creates the map window.
    std::function<void()> MuestraMapa;
    // An accepted change of the design (OK, Calcular, a value copied from a side tool), with
    // the name of the step it makes; set by the main window, which keeps the steps.
    std::function<void(const QString& paso)> AlCambiar;
    Q_INVOKABLE void AnunciaCambio(const QString& paso) {
        if (AlCambiar) AlCambiar(paso);
    }

    // The controls' values, and back.
    TParametrosReloj LeeParametros() const;
    void EscribeParametros(const TParametrosReloj& p);
    // A position chosen elsewhere (the map) into the location boxes, as they hold it: whole
    // degrees and the digits of the fraction; the hemisphere and side radios follow.
    void PonLocalizacion(const std::string& latitudUni, const std::string& latitudDec, bool norte,
                         const std::string& longitudUni, const std::string& longitudDec, bool este);
    // A zone chosen elsewhere (the map's world view), as if chosen in the zone picker: the
    // meridian and the hours ahead follow.
    void PonZona(const std::string& zona);

    // The wall's declination chosen elsewhere (the wall tool), as the boxes hold it: whole
    // degrees and the digits of the fraction, west or east.
    void PonDeclinacion(const std::string& uni, const std::string& dec, bool oeste);
    // The plane's inclination box, degrees as the box reads them ("12.40").
    void PonInclinacion(const std::string& grados);
    // The zone the hours-ahead page names, empty for none.
    std::string Zona() const;

    // The design the window edits: the main window's current one, or, with no main window
    // (the tools' tests), one of its own.
    const TDiseno& Diseno() const;
    void PonDiseno(const TDiseno& diseno);

    // Checks and computes the window's values into the design; the result boxes show the new
    // values, or a message box tells why an input was refused.
    // False when the input was refused (its message has been shown).
    bool CalculaReloj();
    // Refills the window from the design, after one has been read.
    void CopiaDatosAVentana();
    // The seven status-bar panels of the main window from the design and the whole-degree boxes.
    void ActualizaBarraEstado();

    // Handlers
    void BitBtn4Click();       // "&Calcular ->"
    void BitBtn1Click();       // OK: the accept sequence
    void BitBtn2Click();       // Cancel
    void SpeedButton1Click();  // the map (also Label36)
    void CheckVistaPreviaClick();
    // A value changed: the preview follows once the event that changed it is over.
    void ProgramaVistaPrevia();
    void VistaPreviaTimer();

    // The pages and the window's own controls.
    QTabWidget* CUADERNO1;
    TPaginaLocalizacion* Pagina2;
    TPaginaDibujo* Pagina3;
    TPaginaDescripcion* Pagina4;
    TPaginaAdelanto* TabSheet1;
    QFrame* Bevel1;
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;

    // The pages' controls, named as the program names them (owned by their pages).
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
    QLineEdit* EdInclinacion;
    QComboBox* EdTipo;  // the kind of dial
    QFrame* PanelDeclinacion;
    QRadioButton *ED, *WD;
    QLabel *Label11, *Label13, *Label12, *Label14;
    QLineEdit *EdAltura, *EdAnchura;
    QPushButton* BitBtn4;
    QFrame* Panel2;
    QLabel *Label24, *Label25, *Label5, *Label7, *Label15, *Label4;
    QLineEdit *EdEstilar, *EdSubestilar, *EdGnomon;

    QCheckBox *Inviernoprimavera2, *Veranootono2, *CheckHiperbolas, *CheckLineasCompletas;
    QCheckBox* CheckRotulos;
    QLabel *Label37, *Label20, *Label21, *Label22, *Label23;
    QSlider *EdMes, *EdPrecision2, *EdSeparaciones2;
    TSpinEdit *EdHoraInicio, *EdHoraFinal;

    QLabel *Label16, *Label17, *Label18, *Label19;
    QLineEdit *EdLugar, *EdFecha, *EdAutor, *EdComentario;

    QLabel* Label26;
    QRadioButton *UnaHoraMas, *DosHorasMas;
    // The dial's clock: the zone picker, the reference meridian and the two hours ahead.
    TSelectorZona* EdZona;
    QDoubleSpinBox* EdMeridiano;
    TSpinAdelanto *EdAdelantoInvierno, *EdAdelantoVerano;
    // The real sun and both legal times (page "Propiedades del Dibujo").
    QCheckBox *CheckSolPreciso, *CheckDobleEscala;
    QSpinBox* EdAnio;
    QCheckBox *CheckCorreccionLongitud, *CheckMediodia, *CheckItalicas, *CheckBabilonicas, *CheckTemporarias;
    QLineEdit* EdFechas;

    // The live preview in the main window, on by default, and the line that says why a value
    // cannot be previewed.
    QCheckBox* CheckVistaPrevia;
    QLabel* LineaEstado;
    QTimer* TemporizadorVistaPrevia;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* objeto, QEvent* e) override;

private:
    void TomaControles();
    // The page of a refused input comes to the front, its box focused.
    void MuestraCampoRechazado(ECampoRechazado campo);
    // The title follows the plane: the wall's own, or a plain one.
    void PonTitulo();
    // " GMT UTC+0": the zone's legal time the dial is numbered in; empty without a zone.
    QString NombreHoraLegal() const;
    void CreaVistaPrevia();

    IVentanaPrincipal* principal_ = nullptr;
    TDiseno propio_;  // the design edited when there is no main window
    // The result boxes of the accepted design while they show a preview's values.
    QString resultadosAceptados_[3];
    bool resultadosDePrevia_ = false;
    void PonResultados(const TCalculo& c);
    void RestauraResultados();
};
