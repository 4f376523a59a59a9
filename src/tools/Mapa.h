// The location map: the user points at a map of the Iberian Peninsula, or picks a city, and
// the position goes into the parameter window's location boxes.
#pragma once

#include <QDialog>

#include <string>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class TCaracteristicas;

// --- computation, no window -------------------------------------------------------------

// The picture's extent in degrees (west longitudes negative); linear in both axes.
struct TLimitesMapa {
    double LatitudSuperior = 44.5;     // y = 0
    double LatitudInferior = 35.5;     // y = picture height
    double LongitudIzquierda = -11.2;  // x = 0
    double LongitudDerecha = 6.0;      // x = picture width
};

// Position of pixel (X, Y) of a picture ancho x alto; pixels outside extrapolate.
void PixelAPosicion(const TLimitesMapa& b, int X, int Y, int ancho, int alto, double& latitud,
                    double& longitud);

struct TCiudadMapa {
    const char* Nombre;  // UTF-8
    int X, Y;            // pixel of the 400 x 286 picture
};
inline constexpr int NumeroCiudades = 13;
extern const TCiudadMapa CiudadesMapa[NumeroCiudades];

// A position as the two boxes show it: two decimals, right-aligned in 8 characters.
std::string FormateaPosicion(double grados);

// A position as the parameter window's boxes hold it: whole degrees of |grados| and the
// digits of its fraction to two decimals. The decimals box reads its digits as a fraction
// (5 -> 0.5, 47 -> 0.47) and so cannot hold 0.01 .. 0.09: those go to the nearest tenth.
struct TGradosPartidos {
    std::string Unidades;
    std::string Decimales;
};
TGradosPartidos PartePosicion(double grados);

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

protected:
    bool eventFilter(QObject* objeto, QEvent* e) override;
    void changeEvent(QEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void CalculaPosicion(int X, int Y);
    void MuestraPosicion(const char* letraOeste);
    void MueveCruz(int X, int Y);

    TCaracteristicas* parametros_ = nullptr;
    bool hayPosicion_ = false;
};
