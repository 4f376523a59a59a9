// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/VentanaMapa.h"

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

#include "windows/SelectorZona.h"
#include "tools/ControlesFijos.h"
#include "tools/VistaMundo.h"

#include "data/Formato.h"
#include "data/Mensajes.h"
#include "windows/VentanaParametros.h"

// The map picture lives in a static library: pull it in by name.
static void IniciaRecursosMapa() { Q_INIT_RESOURCE(herramientas); }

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
    setWindowTitle(tr("Selecciona el lugar del reloj:"));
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

    ComboBox1 = Control<QComboBox>(this, "ComboBox1", 296, 264, 140, 22);
    ComboBox1->setEditable(true);
    for (const TCiudadMapa& c : CiudadesMapa) ComboBox1->addItem(QString::fromUtf8(c.Nombre));
    ComboBox1->setCurrentIndex(-1);
    ComboBox1->setEditText(tr("<Eliga una ciudad>"));
    ComboBox1->setInsertPolicy(QComboBox::NoInsert);

    BitBtn1 = Control<QPushButton>(this, "BitBtn1", 32, 320, 65, 33);
    BitBtn1->setText(tr("&Sí"));
    BitBtn1->setIcon(style()->standardIcon(QStyle::SP_DialogYesButton));
    BitBtn2 = Control<QPushButton>(this, "BitBtn2", 104, 320, 73, 33);
    BitBtn2->setText(tr("&Cancelar"));
    BitBtn2->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));

    Label1 = Etiqueta(this, "Label1", 184, 336, tr("Latitud:"), 10);
    lat = Control<QLineEdit>(this, "lat", 224, 328, 49, 21);
    Label3 = Etiqueta(this, "Label3", 280, 328, "N", 16);
    Label2 = Etiqueta(this, "Label2", 312, 336, tr("Longitud:"), 10);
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
    connect(lat, &QLineEdit::textEdited, this, &Tmap::CajasEditadas);
    connect(long_, &QLineEdit::textEdited, this, &Tmap::CajasEditadas);
    connect(BitBtn2, &QPushButton::clicked, this, &Tmap::BitBtn2Click);

    BotonMundo = Control<QPushButton>(this, "BotonMundo", 372, 20, 70, 22);
    BotonMundo->setText(tr("Mundo"));
    BotonMundo->setToolTip(tr("El mapa del mundo, con las ciudades principales y sus zonas horarias"));
    BotonMundo->raise();
    Mundo = new TMapaMundo(this);
    Mundo->move(8, 8);
    Mundo->resize(Mundo->sizeHint().width(), 360);
    Mundo->hide();
    connect(BotonMundo, &QPushButton::clicked, this, &Tmap::BotonMundoClick);
    connect(Mundo, &TMapaMundo::PosicionElegida, this, &Tmap::MundoElegido);
}

void Tmap::BotonMundoClick() { MuestraMundo(!enMundo_); }

void Tmap::MuestraMundo(bool mundo) {
    enMundo_ = mundo;
    for (QWidget* w : {static_cast<QWidget*>(Bevel1), static_cast<QWidget*>(Image1), static_cast<QWidget*>(LineaH),
                       static_cast<QWidget*>(LineaV), static_cast<QWidget*>(ComboBox1)})
        w->setVisible(!mundo);
    Mundo->setVisible(mundo);
    // The world view is wider; the row of buttons and boxes moves under it.
    const int dy = mundo ? 376 - 320 : 0;
    const int ancho = mundo ? Mundo->x() + Mundo->width() + 8 : 477;
    setFixedSize(ancho, 372 + dy);
    BitBtn1->move(32, 320 + dy);
    BitBtn2->move(104, 320 + dy);
    Label1->move(184, 336 + dy);
    lat->move(224, 328 + dy);
    Label3->move(280, 328 + dy);
    Label2->move(312, 336 + dy);
    long_->move(360, 328 + dy);
    L->move(416, 328 + dy);
    BotonMundo->setText(mundo ? tr("Península") : tr("Mundo"));
    BotonMundo->move(mundo ? ancho - 8 - BotonMundo->width() : 372, mundo ? 328 + dy : 20);
    Label3->setText(mundo && LatitudMapa < 0.0 ? "S" : "N");
    if (mundo && hayPosicion_) Mundo->MuestraPosicion(LatitudMapa, LongitudMapa);
    if (!mundo && hayPosicion_) SituaCruz(LatitudMapa, LongitudMapa);
}

// A place pointed at or chosen in the world view: its position in the boxes.
void Tmap::MundoElegido() {
    LatitudMapa = Mundo->LatitudMapa;
    LongitudMapa = Mundo->LongitudMapa;
    zonaMundo_ = Mundo->ZonaMapa;
    hayPosicion_ = true;
    MuestraPosicion("W");
    Label3->setText(LatitudMapa < 0.0 ? "S" : "N");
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
    // "O" is the Spanish west: in English it is "W" like the other
    L->setText(LongitudMapa >= 0.0 ? QStringLiteral("E")
                                   : (QLatin1String(letraOeste) == QLatin1String("O") ? tr("O") : QString::fromLatin1(letraOeste)));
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

void Tmap::SituaCruz(double latitud, double longitud) {
    LatitudMapa = latitud;
    LongitudMapa = longitud;
    hayPosicion_ = true;
    int X = 0, Y = 0;
    PosicionAPixel(Limites, latitud, longitud, Image1->width(), Image1->height(), X, Y);
    MueveCruz(X, Y);
}

void Tmap::PonPosicion(double latitud, double longitud, const char* letraOeste) {
    SituaCruz(latitud, longitud);
    MuestraPosicion(letraOeste);
}

void Tmap::ComboBox1Change() {
    const int i = ComboBox1->currentIndex();
    // Text typed into the box that names no city changes nothing.
    if (i < 0 || i >= NumeroCiudades || ComboBox1->currentText() != ComboBox1->itemText(i)) return;
    PonPosicion(CiudadesMapa[i].Latitud, CiudadesMapa[i].Longitud, "W");
}

// A position typed into the boxes moves the cross-hair there.
void Tmap::CajasEditadas() {
    double la = 0, lo = 0;
    if (!LeePosicion(lat->text().toStdString(), la) || !LeePosicion(long_->text().toStdString(), lo)) return;
    SituaCruz(la, lo);
    L->setText(lo >= 0.0 ? QStringLiteral("E") : tr("O"));
    if (enMundo_) {
        Mundo->MuestraPosicion(la, lo);
        Label3->setText(la < 0.0 ? "S" : "N");
    }
}

void Tmap::BitBtn1Click() {
    // What the boxes show is what goes into the parameter window.
    double la = 0, lo = 0;
    const bool hayLatitud = LeePosicion(lat->text().toStdString(), la);
    const bool hayLongitud = LeePosicion(long_->text().toStdString(), lo);
    if (hayPosicion_ || hayLatitud || hayLongitud) {
        if (!hayLatitud) {
            MuestraMensaje("La latitud del mapa no es un número: \"" + lat->text().trimmed().toStdString() + "\"");
            return;
        }
        if (!hayLongitud) {
            MuestraMensaje("La longitud del mapa no es un número: \"" + long_->text().trimmed().toStdString() + "\"");
            return;
        }
    }
    if ((hayLatitud && hayLongitud) && parametros_ != nullptr) {
        const TGradosPartidos pa = PartePosicion(la);
        const TGradosPartidos po = PartePosicion(lo);
        parametros_->PonLocalizacion(pa.Unidades, pa.Decimales, la >= 0.0, po.Unidades, po.Decimales, lo >= 0.0);
        // A place chosen in the world view brings its zone, and the zone its clock.
        if (enMundo_ && !zonaMundo_.empty()) parametros_->PonZona(zonaMundo_);
        parametros_->AnunciaCambio(tr("Lugar del mapa"));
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
    // The map opens at the place the parameter window holds.
    double la = 0, lo = 0;
    if (Controles::LeeLugarParametros(parametros_, la, lo)) {
        PonPosicion(la, lo, "O");
        if (enMundo_) MuestraMundo(true);
    }
}
