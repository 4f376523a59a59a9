// SPDX-License-Identifier: GPL-3.0-or-later
// What the pages of the parameter window build their controls with.
#pragma once

#include <QCoreApplication>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSlider>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <string>

namespace Controles {
inline QString Q(const std::string& s) { return QString::fromStdString(s); }
inline std::string Texto(const QLineEdit* e) { return e->text().toStdString(); }
// A radio pair: checking one of them unchecks its partner.
inline void Par(QRadioButton* a, QRadioButton* b, bool primero) { (primero ? a : b)->setChecked(true); }

// A hint is "tooltip|long hint"; only the part before the bar shows as a tooltip.
inline void PonSugerencia(QWidget* w, const QString& hint) {
    const auto barra = hint.indexOf(QLatin1Char('|'));
    w->setToolTip(barra < 0 ? hint : hint.left(barra));
    w->setStatusTip(barra < 0 ? QString() : hint.mid(barra + 1));
}

template <class T>
T* Crea(QWidget* padre, const char* nombre, int x, int y, int ancho, int alto) {
    auto* w = new T(padre);
    w->setObjectName(QString::fromLatin1(nombre));
    w->setGeometry(x, y, ancho, alto);
    return w;
}

inline QLabel* Etiqueta(QWidget* padre, const char* nombre, const QString& texto, int x, int y, int ancho,
                 int alto = 17) {
    auto* l = Crea<QLabel>(padre, nombre, x, y, ancho, alto);
    l->setText(texto);
    return l;
}

inline QLineEdit* Edita(QWidget* padre, const char* nombre, const QString& texto, int x, int y, int ancho) {
    auto* e = Crea<QLineEdit>(padre, nombre, x, y, ancho, 21);
    e->setText(texto);
    return e;
}

inline QFont Negrita(QFont f) {
    f.setBold(true);
    return f;
}

// Digits or words written under a slider's ticks.
inline void RotulaRegla(QWidget* padre, const QSlider* regla, const QStringList& textos) {
    const int n = textos.size();
    const QRect g = regla->geometry();
    for (int i = 0; i < n; ++i) {
        const int ancho = n > 3 ? 20 : 90;
        const int centro = g.x() + 8 + (g.width() - 16) * i / (n - 1);
        int x = centro - ancho / 2;
        Qt::Alignment al = Qt::AlignHCenter;
        if (n <= 3 && i == 0) { x = g.x(); al = Qt::AlignLeft; }
        if (n <= 3 && i == n - 1) { x = g.right() - ancho; al = Qt::AlignRight; }
        auto* l = new QLabel(textos[i], padre);
        l->setObjectName(regla->objectName() + QStringLiteral("_rotulo%1").arg(i));
        l->setGeometry(x, g.bottom() + 1, ancho, 14);
        l->setAlignment(al);
    }
}

// Shared by several controls of the first page, in the installed language.
inline QString HintLatitud() {
    return QCoreApplication::translate("TPaginaLocalizacion", "N -> Hemisferio Norte  : S -> Hem. Sur|");
}
inline QString HintLongitud() {
    return QCoreApplication::translate("TPaginaLocalizacion", "E -> Longitud Este :  W -> Longitud Oeste|");
}
inline QString HintDeclinacion() {
    return QCoreApplication::translate("TPaginaLocalizacion", "E si la pared mira el Levante, es decir al Este|");
}
// A horizontal slider with a tick at every step, as the window's three sliders are.
inline QSlider* Regla(QWidget* p, const char* nombre, int x, int y, int w, int minimo, int maximo, int valor) {
    auto* r = Crea<QSlider>(p, nombre, x, y, w, 24);
    r->setOrientation(Qt::Horizontal);
    r->setRange(minimo, maximo);
    r->setValue(valor);
    r->setTickPosition(QSlider::TicksBelow);
    r->setTickInterval(1);
    r->setPageStep(1);
    return r;
}
}  // namespace Controles
