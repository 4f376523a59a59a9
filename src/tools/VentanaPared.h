// SPDX-License-Identifier: GPL-3.0-or-later
// The wall-declination tool: observations of a plumb line's shadow at a known wristwatch time,
// date, zone and place give the wall's declination from the sun's accurate position; several
// observations are kept in a table with their mean and spread.
#pragma once

#include <QWidget>

#include <string>
#include <vector>

#include "toolcalc/DeclinacionBrujula.h"
#include "toolcalc/DeclinacionClavo.h"
#include "toolcalc/DeclinacionPared.h"

class QComboBox;
class TCaracteristicas;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QTableWidget;

// Numbers as the tool shows them: general format, up to `digitos` significant digits, the
// user's decimal separator, no group separators.
std::string FormateaGeneral(double valor, int digitos = 15);
// Reads a number typed with the user's decimal separator (or with "."); false if it is none.
bool LeeNumero(const std::string& texto, double& valor);

namespace MensajePared {
// "'<texto>' no es un número válido." is built around the text of the box.
std::string NoEsNumero(const std::string& texto);
std::string Rechazada(const std::string& motivo);
std::string MarcaRechazada(const std::string& motivo);
std::string LecturaRechazada(const std::string& motivo);
inline constexpr const char* SinVentanaParametros = "No hay ventana de parámetros a la que copiar la declinación.";
inline constexpr const char* SinAceptadas = "No hay ninguna observación aceptada de la que tomar la media.";

}  // namespace MensajePared

class Tfrm_pared : public QWidget {
    Q_OBJECT
public:
    explicit Tfrm_pared(QWidget* parent = nullptr);

    // The parameter window whose location it reads and whose declination it may set, found by
    // the boxes' names (EdLatitudUni/Dec, N/S, EdLongitudUni/Dec, E/W, EdDeclinacionUni/Dec,
    // ED/WD).
    void EstableceVentanaParametros(TCaracteristicas* ventana) { parametros_ = ventana; }

    // Handlers
    void btn_calculaClick();   // morning tab
    void t_calculaClick();     // afternoon tab
    void btn_ahoraClick();     // the current date and time in the chosen zone, to the second
    void btn_lugarClick();     // the place of the parameter window
    void btn_anadeClick();     // the observation of the current tab into the table
    void btn_quitaClick();     // the selected rows out of it (the last one when none is)
    void btn_copiaClick();     // the mean into the parameter window's declination (and inclination)
    void c_calculaClick();     // the nail's tab
    void b_calculaClick();     // the compass's tab
    void FormDeactivate();

    // Which method the current tab measures with; the table and its mean are that method's.
    enum class EMetodo { Plomada, Clavo, Brujula };
    EMetodo Metodo() const;

    // The observation the controls describe, with the mu of the morning or afternoon tab.
    TObservacionPared Observacion(bool tarde, bool& muValido) const;
    const std::vector<TResultadoPared>& Resultados() const { return resultados_; }
    // The nail's mark and the compass reading the controls describe; false when a box is no number.
    bool Marca(TMarcaClavo& m) const;
    bool Lectura(TLecturaBrujula& l) const;
    const std::vector<TResultadoClavo>& ResultadosClavo() const { return resultadosClavo_; }
    const std::vector<TResultadoBrujula>& ResultadosBrujula() const { return resultadosBrujula_; }

    QLabel *Label8, *Label9, *Label11, *Label12, *Label7, *Label6, *Label4, *Label3, *Label5;
    QLabel *LabelZona, *lb_zona, *LabelLatitud, *LabelLongitud, *lb_sol;
    QGroupBox *GroupBox1, *GroupBox3, *GroupBox4;
    QSpinBox *hora, *minuto, *segundo;
    QDateEdit* fecha;
    QComboBox* EdZona;
    QLineEdit *EdLatitud, *EdLongitud;
    QPushButton *btn_ahora, *btn_lugar;
    QTabWidget* paginas;
    QWidget *Manana, *Tarde;
    QLabel *Image1, *Image2;
    QLineEdit *p_beta, *p_mu, *p_delta;
    QLabel *lab_signomenos, *Label1;
    QPushButton* btn_calcula;
    QLineEdit *t_beta, *t_mu, *t_delta;
    QLabel* t_signomenos;
    QPushButton* t_calcula;
    QWidget *Clavo, *Brujula;
    QLabel *Image3, *Image4;
    QLabel *LabelLargo, *LabelDerecha, *LabelAbajo, *LabelUnidad, *LabelCDelta, *LabelCIncl, *c_nota;
    QLineEdit *c_largo, *c_derecha, *c_abajo, *c_delta, *c_incl;
    QPushButton* c_calcula;
    QLabel *LabelRumbo, *LabelMagnetica, *LabelBDelta, *b_aviso;
    QLineEdit *b_rumbo, *b_magnetica, *b_delta;
    QPushButton* b_calcula;
    QTableWidget* tabla;
    QPushButton *btn_anade, *btn_quita, *btn_copia;
    QLabel* lb_media;

protected:
    void changeEvent(QEvent* e) override;
    bool event(QEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void CalculaPestana(bool tarde);
    void MuestraZona();
    void MuestraSol(const TResultadoPared& r);
    void ActualizaTabla();
    void CreaObservacion();
    void CreaLugar();
    void CreaPestanas();
    void CreaClavo();
    void CreaBrujula();
    void ActualizaTablaClavo();
    void ActualizaTablaBrujula();
    void CreaTabla();

    TCaracteristicas* parametros_ = nullptr;
    bool lugarEditado_ = false;
    bool haSidoActiva_ = false;  // the user's since it was shown or its last message box
    std::vector<TObservacionPared> observaciones_;
    std::vector<TResultadoPared> resultados_;
    std::vector<TMarcaClavo> marcas_;
    std::vector<TResultadoClavo> resultadosClavo_;
    std::vector<TLecturaBrujula> lecturas_;
    std::vector<TResultadoBrujula> resultadosBrujula_;
};

// The two plan-view figures, 422 x 256, black on white. Both draw a wall declining east with
// every angle positive in the sense drawn.
QPixmap DibujaFiguraManana();
QPixmap DibujaFiguraTarde();
// The nail's figure: the face seen from in front with the nail's foot, the mark and the two
// distances, and beside it the nail seen from the side with its length. 236 x 257.
QPixmap DibujaFiguraClavo();
// The compass's figure, a plan view: the wall, the bearing read along the direction the face
// looks to, from magnetic north, and true north beside it. 236 x 257.
QPixmap DibujaFiguraBrujula();
