// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/VistaMundo.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QVBoxLayout>

#include <cmath>

#include "toolcalc/Zonas.h"

namespace {
QString TextoCiudad(const TCiudadZona& c) {
    return QString::fromStdString(c.Nombre) + "  (" + QString::fromStdString(c.Zona) + ")";
}

QString Grados(double g, QChar positivo, QChar negativo) {
    return QString::number(std::fabs(g), 'f', 2) + "º " + (g >= 0 ? positivo : negativo);
}
}  // namespace

TMapaMundo::TMapaMundo(QWidget* parent) : QWidget(parent) {
    setObjectName("MapaMundo");
    ImagenMundo = new QLabel(this);
    ImagenMundo->setObjectName("ImagenMundo");
    ImagenMundo->setFixedSize(720, 360);
    ImagenMundo->setCursor(Qt::CrossCursor);
    ImagenMundo->installEventFilter(this);
    EdBuscaCiudad = new QLineEdit(this);
    EdBuscaCiudad->setObjectName("EdBuscaCiudad");
    EdBuscaCiudad->setPlaceholderText(tr("Buscar ciudad o zona…"));
    EdBuscaCiudad->setClearButtonEnabled(true);
    ListaCiudades = new QListWidget(this);
    ListaCiudades->setObjectName("ListaCiudades");
    ListaCiudades->setFixedWidth(260);
    LabelPosicion = new QLabel(this);
    LabelPosicion->setObjectName("LabelPosicion");

    auto* derecha = new QVBoxLayout;
    derecha->addWidget(EdBuscaCiudad);
    derecha->addWidget(ListaCiudades, 1);
    derecha->addWidget(LabelPosicion);
    auto* todo = new QHBoxLayout(this);
    todo->setContentsMargins(0, 0, 0, 0);
    todo->addWidget(ImagenMundo, 0, Qt::AlignTop);
    todo->addLayout(derecha);

    connect(EdBuscaCiudad, &QLineEdit::textChanged, this, [this] { EdBuscaCiudadChange(); });
    connect(EdBuscaCiudad, &QLineEdit::returnPressed, this, [this] {
        if (ListaCiudades->count() > 0) {
            if (ListaCiudades->currentRow() < 0) ListaCiudades->setCurrentRow(0);
            ListaCiudadesElige();
        }
    });
    connect(ListaCiudades, &QListWidget::itemActivated, this, [this] { ListaCiudadesElige(); });
    connect(ListaCiudades, &QListWidget::itemClicked, this, [this] { ListaCiudadesElige(); });
    EdBuscaCiudadChange();
    Pinta();
}

void TMapaMundo::EdBuscaCiudadChange() {
    const auto& c = CiudadesDelMundo();
    ListaCiudades->clear();
    for (std::size_t i : BuscaCiudades(c, EdBuscaCiudad->text().toStdString())) {
        auto* item = new QListWidgetItem(TextoCiudad(c[i]), ListaCiudades);
        item->setData(Qt::UserRole, static_cast<qulonglong>(i));
    }
}

void TMapaMundo::ListaCiudadesElige() {
    const QListWidgetItem* item = ListaCiudades->currentItem();
    if (!item) return;
    const auto& c = CiudadesDelMundo();
    const auto i = static_cast<std::size_t>(item->data(Qt::UserRole).toULongLong());
    if (i >= c.size()) return;
    LatitudMapa = c[i].Latitud;
    LongitudMapa = c[i].Longitud;
    ZonaMapa = c[i].Zona;
    HayPosicion = true;
    PosicionAPixel(LimitesMundo, LatitudMapa, LongitudMapa, ImagenMundo->width(), ImagenMundo->height(), cruzX_, cruzY_);
    Anuncia();
}

void TMapaMundo::MuestraPosicion(double latitud, double longitud) {
    LatitudMapa = latitud;
    LongitudMapa = longitud;
    PosicionAPixel(LimitesMundo, latitud, longitud, ImagenMundo->width(), ImagenMundo->height(), cruzX_, cruzY_);
    Pinta();
}

void TMapaMundo::ImagenMouseDown(int X, int Y) {
    arrastrando_ = true;
    ImagenMouseMove(X, Y);
}

void TMapaMundo::ImagenMouseMove(int X, int Y) {
    if (!arrastrando_) return;
    // The world ends at the picture's edges: no position beyond the poles or the date line.
    X = std::clamp(X, 0, ImagenMundo->width());
    Y = std::clamp(Y, 0, ImagenMundo->height());
    PixelAPosicion(LimitesMundo, X, Y, ImagenMundo->width(), ImagenMundo->height(), LatitudMapa, LongitudMapa);
    ZonaMapa.clear();
    HayPosicion = true;
    cruzX_ = X;
    cruzY_ = Y;
    Anuncia();
}

void TMapaMundo::ImagenMouseUp() { arrastrando_ = false; }

void TMapaMundo::Anuncia() {
    QString t = tr("Latitud: ") + Grados(LatitudMapa, 'N', 'S') + tr("   Longitud: ") + Grados(LongitudMapa, 'E', tr("O").at(0));
    if (!ZonaMapa.empty()) t += tr("\nZona: ") + QString::fromStdString(ZonaMapa);
    LabelPosicion->setText(t);
    Pinta();
    emit PosicionElegida();
}

void TMapaMundo::Pinta() {
    QPixmap p(":/herramientas/mapa-mundo.png");
    if (p.isNull()) {
        p = QPixmap(ImagenMundo->size());
        p.fill(QColor(150, 190, 225));
    }
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing, false);
    g.setPen(QColor(120, 0, 0));
    g.setBrush(QColor(200, 0, 0));
    for (const TCiudadZona& c : CiudadesDelMundo()) {
        int x, y;
        PosicionAPixel(LimitesMundo, c.Latitud, c.Longitud, p.width(), p.height(), x, y);
        g.drawRect(x - 1, y - 1, 2, 2);
    }
    if (cruzX_ >= 0) {
        g.setPen(QPen(Qt::black, 1));
        g.drawLine(0, cruzY_, p.width(), cruzY_);
        g.drawLine(cruzX_, 0, cruzX_, p.height());
        g.setPen(QPen(QColor(200, 0, 0), 2));
        g.setBrush(Qt::NoBrush);
        g.drawEllipse(QPoint(cruzX_, cruzY_), 5, 5);
    }
    g.end();
    ImagenMundo->setPixmap(p);
}

bool TMapaMundo::eventFilter(QObject* objeto, QEvent* e) {
    if (objeto == ImagenMundo) {
        if (e->type() == QEvent::MouseButtonPress) {
            const auto* m = static_cast<QMouseEvent*>(e);
            ImagenMouseDown(m->position().toPoint().x(), m->position().toPoint().y());
            return true;
        }
        if (e->type() == QEvent::MouseMove) {
            const auto* m = static_cast<QMouseEvent*>(e);
            ImagenMouseMove(m->position().toPoint().x(), m->position().toPoint().y());
            return true;
        }
        if (e->type() == QEvent::MouseButtonRelease) {
            ImagenMouseUp();
            return true;
        }
    }
    return QWidget::eventFilter(objeto, e);
}
