// The wall-declination tool: from one observation of a plumb line's shadow at a known clock
// time and day, the sun's azimuth and the wall's declination at the place of the current dial.
#pragma once

#include <QWidget>

#include <string>

class QCalendarWidget;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;

// --- computation, no window -------------------------------------------------------------

// Hours that legal time runs ahead of the mean time of longitude 0 on day n (1..365):
// 2 for days 91 to 272, 1 otherwise.
int AdelantoLegal(int dia);

// Day number (1..365) of a calendar date; February always has 28 days, whatever the year.
// mes 1..12, diaMes 1..31.
int DiaDelAno(int mes, int diaMes);

// The sun's hour angle in degrees, negative before the meridian passage, for the clock time
// hora:minuto of legal time on day `dia` at longitude `longitud` (degrees, east positive).
double AnguloHorarioObservacion(int dia, int hora, int minuto, double longitud);

// The sun's azimuth in degrees, counted from the south, positive towards the west, as the
// principal value of the arc tangent (-90..90). fi: latitude in radians; H and deltaSol in
// degrees. False, and beta untouched, when the sun stands exactly on the prime vertical
// (a zero denominator).
bool AzimutSol(double fi, double H, double deltaSol, double& beta);

// Wall declination in degrees from the azimuth beta and the measured angle mu (degrees).
double DeclinacionPared(double beta, double mu);

// Numbers as the tool shows them: general format, up to 15 significant digits, the user's
// decimal separator, no group separators.
std::string FormateaGeneral(double valor, int digitos = 15);
// Reads a number typed with the user's decimal separator (or with "."); false if it is none.
bool LeeNumero(const std::string& texto, double& valor);

namespace MensajePared {
inline constexpr const char* PrimerVertical =
    "El sol está exactamente en el primer vertical: la división por cero impide calcular el azimut.";
// "'<texto>' no es un número válido." is built around the text of the box.
std::string NoEsNumero(const std::string& texto);
}  // namespace MensajePared

// --- window -------------------------------------------------------------------------------

class Tfrm_pared : public QWidget {
    Q_OBJECT
public:
    explicit Tfrm_pared(QWidget* parent = nullptr);

    // Handlers
    void btn_calculaClick();   // morning tab
    void t_calculaClick();     // afternoon tab
    void diaDblClick();        // show the calendar group (also "Calendario")
    void valeClick();          // hide it
    void Button1Click();       // calendar year 1999
    void Button2Click();       // 2000
    void Button3Click();       // 2001
    void Button4Click();       // 2002
    void ComboBox1Change();
    void Calendar1Change();
    void FormDeactivate();

    QLabel *Label8, *Label9, *Label11, *Label7, *Label6, *Label4, *Label3, *Label5;
    QGroupBox* GroupBox1;
    QSpinBox *hora, *minuto, *dia;
    QPushButton* btn_cal;
    QTabWidget* paginas;
    QWidget *Manana, *Tarde;
    QLabel *Image1, *Image2;
    QLineEdit *p_beta, *p_mu, *p_delta;
    QLabel *lab_signomenos, *Label1;
    QPushButton* btn_calcula;
    QLineEdit *t_beta, *t_mu, *t_delta;
    QLabel* t_signomenos;
    QPushButton* t_calcula;
    QGroupBox* GroupBox2;
    QPushButton *a1996, *a1997, *a1998, *a1999;
    QComboBox* ComboBox1;
    QCalendarWidget* Calendar1;
    QPushButton* vale;

protected:
    void changeEvent(QEvent* e) override;
    bool eventFilter(QObject* objeto, QEvent* e) override;

private:
    void CalculaPestana(QLineEdit* mu, QLineEdit* beta, QLineEdit* delta, QLabel* nota);
    void EligeAno(int ano, QPushButton* boton);
    void CreaObservacion();
    void CreaPestanas();
    void CreaCalendario();
};

// The two plan-view figures, 422 x 256, black on white.
QPixmap DibujaFiguraManana();
QPixmap DibujaFiguraTarde();
