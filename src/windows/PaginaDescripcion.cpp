// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/PaginasParametros.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QToolButton>

#include "windows/ControlesParametros.h"
#include "data/DatosMundo.h"

using namespace Controles;

TPaginaDescripcion::TPaginaDescripcion(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Pagina4"));
    QWidget* p = this;
    // Laid out by Qt: the labels' column is as wide as the longest in the window's language.
    auto* rejilla = new QGridLayout(p);
    rejilla->setContentsMargins(10, 10, 14, 6);
    rejilla->setHorizontalSpacing(8);
    rejilla->setVerticalSpacing(7);
    rejilla->setColumnMinimumWidth(0, 146);
    rejilla->setColumnStretch(1, 1);
    int fila = 0;
    auto campo = [&](const char* nEt, const QString& texto, QLabel*& et, const char* nEd, const QString& defecto,
                     QLineEdit*& ed) {
        et = new QLabel(texto, p);
        et->setObjectName(QString::fromLatin1(nEt));
        ed = new QLineEdit(defecto, p);
        ed->setObjectName(QString::fromLatin1(nEd));
        ed->setFixedHeight(21);
        rejilla->addWidget(et, fila, 0);
        rejilla->addWidget(ed, fila, 1);
        ++fila;
    };
    campo("Label16", tr("Lugar de la ubicación :"), Label16, "EdLugar", tr("<LUGAR>"), EdLugar);
    campo("Label17", tr("Fecha de diseño :"), Label17, "EdFecha", tr("<FECHA>"), EdFecha);
    campo("Label18", tr("Autor :"), Label18, "EdAutor", tr("<AUTOR>"), EdAutor);
    campo("Label19", tr("Comentario :"), Label19, "EdComentario", QString(), EdComentario);

    // The workshop: what the real-size outputs and the printed model take.
    auto milimetros = [&](const char* nombre, double paso, double maximo, const QString& cero) {
        auto* e = new QDoubleSpinBox(p);
        e->setObjectName(QString::fromLatin1(nombre));
        e->setDecimals(2);
        e->setRange(0.0, maximo);
        e->setSingleStep(paso);
        e->setSuffix(tr(" mm"));
        e->setSpecialValueText(cero);
        e->setValue(0.0);
        e->setFixedHeight(21);
        return e;
    };
    LabelAlturaTexto = new QLabel(tr("Altura del texto :"), p);
    LabelAlturaTexto->setObjectName(QStringLiteral("LabelAlturaTexto"));
    EdAlturaTexto = milimetros("EdAlturaTexto", 1.0, RangoMundo::AlturaTextoMax, tr("automática"));
    EdAlturaTexto->setToolTip(tr("Altura de los números y rótulos a tamaño real (DXF de taller, plantilla, SVG); "
                                 "automática: un 1 % de la altura del reloj"));
    CheckContornos = new QCheckBox(tr("Textos como contornos"), p);
    CheckContornos->setObjectName(QStringLiteral("CheckContornos"));
    CheckContornos->setToolTip(tr("Los textos del DXF de taller y del SVG como contornos cerrados de las letras, "
                                  "para grabarlos con láser o fresa"));
    LabelGrosor = new QLabel(tr("Grosor del estilo :"), p);
    LabelGrosor->setObjectName(QStringLiteral("LabelGrosor"));
    EdGrosor = milimetros("EdGrosor", 0.5, RangoMundo::GrosorMax, tr("fino"));
    EdGrosor->setToolTip(tr("Grosor de la chapa del estilo: el del gnomon del modelo para imprimir en 3D"));
    LabelGrosorPlaca = new QLabel(tr("Placa 3D :"), p);
    LabelGrosorPlaca->setObjectName(QStringLiteral("LabelGrosorPlaca"));
    EdGrosorPlaca = milimetros("EdGrosorPlaca", 0.5, RangoMundo::GrosorPlacaMax, tr("5 mm"));
    EdGrosorPlaca->setToolTip(tr("Grosor de la placa del modelo para imprimir en 3D (STL)"));
    auto fila2 = [&](QLabel* et, QWidget* a, QWidget* b, QWidget* c) {
        auto* h = new QHBoxLayout;
        h->setSpacing(8);
        h->addWidget(a);
        if (b) h->addWidget(b);
        if (c) h->addWidget(c);
        h->addStretch(1);
        rejilla->addWidget(et, fila, 0);
        rejilla->addLayout(h, fila, 1);
        ++fila;
    };
    fila2(LabelAlturaTexto, EdAlturaTexto, CheckContornos, nullptr);
    fila2(LabelGrosor, EdGrosor, LabelGrosorPlaca, EdGrosorPlaca);
    rejilla->setRowStretch(fila, 1);
}

void TPaginaDescripcion::Lee(TParametrosReloj& p) const {
    p.EdLugar = Texto(EdLugar);
    p.EdFecha = Texto(EdFecha);
    p.EdAutor = Texto(EdAutor);
    p.EdComentario = Texto(EdComentario);
    p.EdAlturaTexto = EdAlturaTexto->value();
    p.CheckContornos = CheckContornos->isChecked();
    p.EdGrosor = EdGrosor->value();
    p.EdGrosorPlaca = EdGrosorPlaca->value();
}

void TPaginaDescripcion::Escribe(const TParametrosReloj& p) {
    EdLugar->setText(Q(p.EdLugar));
    EdFecha->setText(Q(p.EdFecha));
    EdAutor->setText(Q(p.EdAutor));
    EdComentario->setText(Q(p.EdComentario));
    EdAlturaTexto->setValue(p.EdAlturaTexto);
    CheckContornos->setChecked(p.CheckContornos);
    EdGrosor->setValue(p.EdGrosor);
    EdGrosorPlaca->setValue(p.EdGrosorPlaca);
}
