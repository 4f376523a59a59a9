#include "tools/Mapa.h"

#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>

#include <cmath>

#include "tools/Controles.h"

#include "data/Formato.h"
#include "windows/Unit1.h"

// The map picture lives in a static library: pull it in by name.
static void IniciaRecursosMapa() { Q_INIT_RESOURCE(herramientas); }

void PixelAPosicion(const TLimitesMapa& b, int X, int Y, int ancho, int alto, double& latitud,
                    double& longitud) {
    longitud = (b.LongitudDerecha - b.LongitudIzquierda) * X / ancho + b.LongitudIzquierda;
    latitud = (b.LatitudInferior - b.LatitudSuperior) * Y / alto + b.LatitudSuperior;
}

const TCiudadMapa CiudadesMapa[NumeroCiudades] = {
    {"Albacete", 222, 174}, {"Alicante", 256, 194},  {"Barcelona", 315, 97},  {"Bilbao", 196, 42},
    {"Granada", 180, 231},  {"Lisboa", 47, 177},     {"La Coruña", 75, 35},   {"Madrid", 178, 128},
    {"Sevilla", 121, 222},  {"Valencia", 258, 159},  {"Valladolid", 156, 92}, {"Vigo", 66, 70},
    {"Zaragoza", 245, 91},
};

std::string FormateaPosicion(double grados) { return FormateaFijo(grados, 2, 8); }

TGradosPartidos PartePosicion(double grados) {
    const double centesimas = std::nearbyint(std::fabs(grados) * 100.0);
    const long long c = std::isfinite(centesimas) ? static_cast<long long>(centesimas) : 0;
    long long unidades = c / 100;
    long long fraccion = c % 100;
    std::string decimales;
    if (fraccion % 10 == 0) {
        decimales = std::to_string(fraccion / 10);
    } else if (fraccion < 10) {
        // 0.01 .. 0.09 cannot be typed: the nearest tenth, halves to even.
        decimales = std::to_string(static_cast<long long>(std::nearbyint(fraccion / 10.0)));
    } else {
        decimales = std::to_string(fraccion);
    }
    return {std::to_string(unidades), decimales};
}

namespace {
using Controles::Control;
using Controles::Etiqueta;

QFrame* LineaCruz(QWidget* padre, const char* nombre) {
    QFrame* f = Control<QFrame>(padre, nombre, 0, 0, 2, 2);
    f->setAutoFillBackground(true);
    QPalette pal = f->palette();
    pal.setColor(QPalette::Window, Qt::black);
    f->setPalette(pal);
    // Presses on the lines reach the map beneath.
    f->setEnabled(false);
    f->setAttribute(Qt::WA_TransparentForMouseEvents);
    return f;
}
}  // namespace

Tmap::Tmap(QWidget* parent) : QDialog(parent) {
    IniciaRecursosMapa();
    setObjectName("map");
    setWindowTitle("Selecciona el lugar del reloj:");
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setModal(true);
    QFont f("MS Sans Serif");
    f.setPixelSize(11);
    setFont(f);
    setGeometry(286, 197, 477, 372);
    setFixedSize(477, 372);

    Bevel1 = Control<QFrame>(this, "Bevel1", 32, 8, 417, 305);
    Bevel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Bevel1->setLineWidth(1);

    Image1 = Control<QLabel>(this, "Image1", 40, 16);
    const QPixmap mapa(":/herramientas/mapa.png");
    Image1->setPixmap(mapa);
    Image1->resize(mapa.isNull() ? QSize(400, 286) : mapa.size());
    Image1->installEventFilter(this);

    LineaH = LineaCruz(this, "LineaH");
    LineaH->setGeometry(40, 168, 401, 2);
    LineaV = LineaCruz(this, "LineaV");
    LineaV->setGeometry(176, 16, 2, 289);

    ComboBox1 = Control<QComboBox>(this, "ComboBox1", 304, 264, 113, 22);
    ComboBox1->setEditable(true);
    for (const TCiudadMapa& c : CiudadesMapa) ComboBox1->addItem(QString::fromUtf8(c.Nombre));
    ComboBox1->setCurrentIndex(-1);
    ComboBox1->setEditText("<Eliga una ciudad>");
    ComboBox1->setInsertPolicy(QComboBox::NoInsert);

    BitBtn1 = Control<QPushButton>(this, "BitBtn1", 32, 320, 65, 33);
    BitBtn1->setText(QString::fromUtf8("&Sí"));
    BitBtn1->setIcon(style()->standardIcon(QStyle::SP_DialogYesButton));
    BitBtn2 = Control<QPushButton>(this, "BitBtn2", 104, 320, 73, 33);
    BitBtn2->setText("&Cancelar");
    BitBtn2->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));

    Label1 = Etiqueta(this, "Label1", 184, 336, "Latitud:", 10);
    lat = Control<QLineEdit>(this, "lat", 224, 328, 49, 21);
    Label3 = Etiqueta(this, "Label3", 280, 328, "N", 16);
    Label2 = Etiqueta(this, "Label2", 312, 336, "Longitud:", 10);
    long_ = Control<QLineEdit>(this, "long", 360, 328, 49, 21);
    L = Etiqueta(this, "L", 416, 328, "", 16);
    L->resize(20, 20);

    setTabOrder(BitBtn1, BitBtn2);
    setTabOrder(BitBtn2, lat);
    setTabOrder(lat, long_);
    setTabOrder(long_, ComboBox1);

    // The cross-hair and the combo box lie over the map.
    LineaH->raise();
    LineaV->raise();
    ComboBox1->raise();

    connect(ComboBox1, &QComboBox::currentIndexChanged, this, &Tmap::ComboBox1Change);
    connect(ComboBox1, &QComboBox::activated, this, &Tmap::ComboBox1Change);
    connect(BitBtn1, &QPushButton::clicked, this, &Tmap::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &Tmap::BitBtn2Click);
}

void Tmap::FormActivate() {
    Arrastrando = false;
    Limites = TLimitesMapa{};
    LineaH->setGeometry(Image1->x(), LineaH->y(), Image1->width(), LineaH->height());
    LineaV->setGeometry(LineaV->x(), Image1->y(), LineaV->width(), Image1->height());
}

void Tmap::CalculaPosicion(int X, int Y) {
    PixelAPosicion(Limites, X, Y, Image1->width(), Image1->height(), LatitudMapa, LongitudMapa);
    hayPosicion_ = true;
}

void Tmap::MuestraPosicion(const char* letraOeste) {
    lat->setText(QString::fromStdString(FormateaPosicion(LatitudMapa)));
    long_->setText(QString::fromStdString(FormateaPosicion(LongitudMapa)));
    L->setText(LongitudMapa >= 0.0 ? "E" : letraOeste);
}

void Tmap::MueveCruz(int X, int Y) {
    LineaH->move(LineaH->x(), Image1->y() + Y);
    LineaV->move(Image1->x() + X, LineaV->y());
}

void Tmap::Image1MouseDown(int X, int Y) {
    Arrastrando = true;
    CalculaPosicion(X, Y);
    MuestraPosicion("O");
    MueveCruz(X, Y);
}

void Tmap::Image1MouseMove(int X, int Y) {
    if (!Arrastrando) return;
    MueveCruz(X, Y);
    CalculaPosicion(X, Y);
    MuestraPosicion("W");
}

void Tmap::Image1MouseUp(int, int) { Arrastrando = false; }

void Tmap::ComboBox1Change() {
    const int i = ComboBox1->currentIndex();
    // Text typed into the box that names no city changes nothing.
    if (i < 0 || i >= NumeroCiudades || ComboBox1->currentText() != ComboBox1->itemText(i)) return;
    const TCiudadMapa& c = CiudadesMapa[i];
    MueveCruz(c.X, c.Y);
    CalculaPosicion(c.X, c.Y);
    MuestraPosicion("W");
}

void Tmap::BitBtn1Click() {
    // Before any point was chosen there is nothing to copy.
    if (hayPosicion_ && parametros_ != nullptr) {
        const TGradosPartidos la = PartePosicion(LatitudMapa);
        const TGradosPartidos lo = PartePosicion(LongitudMapa);
        // Only a drag far below the picture reaches the southern hemisphere.
        parametros_->PonLocalizacion(la.Unidades, la.Decimales, LatitudMapa >= 0.0, lo.Unidades, lo.Decimales,
                                     LongitudMapa >= 0.0);
    }
    accept();
}

void Tmap::BitBtn2Click() { reject(); }

bool Tmap::eventFilter(QObject* objeto, QEvent* e) {
    if (objeto == Image1) {
        switch (e->type()) {
            case QEvent::MouseButtonPress: {
                const QPoint q = static_cast<QMouseEvent*>(e)->position().toPoint();
                Image1MouseDown(q.x(), q.y());
                return true;
            }
            case QEvent::MouseMove: {
                const QPoint q = static_cast<QMouseEvent*>(e)->position().toPoint();
                Image1MouseMove(q.x(), q.y());
                return true;
            }
            case QEvent::MouseButtonRelease: {
                const QPoint q = static_cast<QMouseEvent*>(e)->position().toPoint();
                Image1MouseUp(q.x(), q.y());
                return true;
            }
            default:
                break;
        }
    }
    return QDialog::eventFilter(objeto, e);
}

void Tmap::changeEvent(QEvent* e) {
    QDialog::changeEvent(e);
    if (e->type() == QEvent::ActivationChange && isActiveWindow()) FormActivate();
}

void Tmap::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    FormActivate();
}
