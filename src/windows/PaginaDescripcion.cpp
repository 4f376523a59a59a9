// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/PaginasParametros.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QToolButton>

#include "windows/ControlesParametros.h"

using namespace Controles;

TPaginaDescripcion::TPaginaDescripcion(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Pagina4"));
    QWidget* p = this;
    // Laid out by Qt: the labels' column is as wide as the longest in the window's language.
    auto* rejilla = new QGridLayout(p);
    rejilla->setContentsMargins(10, 20, 14, 20);
    rejilla->setHorizontalSpacing(8);
    rejilla->setVerticalSpacing(13);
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
    rejilla->setRowStretch(fila, 1);
}

void TPaginaDescripcion::Lee(TParametrosReloj& p) const {
    p.EdLugar = Texto(EdLugar);
    p.EdFecha = Texto(EdFecha);
    p.EdAutor = Texto(EdAutor);
    p.EdComentario = Texto(EdComentario);
}

void TPaginaDescripcion::Escribe(const TParametrosReloj& p) {
    EdLugar->setText(Q(p.EdLugar));
    EdFecha->setText(Q(p.EdFecha));
    EdAutor->setText(Q(p.EdAutor));
    EdComentario->setText(Q(p.EdComentario));
}
