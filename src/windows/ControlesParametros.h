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

// A named label, for a layout to place.
inline QLabel* Rotulo(QWidget* padre, const char* nombre, const QString& texto) {
    auto* l = new QLabel(texto, padre);
    l->setObjectName(QString::fromLatin1(nombre));
    return l;
}

// A named edit box of a fixed width, as tall as the window's boxes.
inline QLineEdit* Caja(QWidget* padre, const char* nombre, const QString& texto, int ancho) {
    auto* e = new QLineEdit(texto, padre);
    e->setObjectName(QString::fromLatin1(nombre));
    e->setFixedSize(ancho, 21);
    return e;
}

inline QFont Negrita(QFont f) {
    f.setBold(true);
    return f;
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
}  // namespace Controles
