// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/PaginasParametros.h"

#include <QCheckBox>
#include <QFrame>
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
    auto campo = [&](int y, const char* nEt, const QString& texto, QLabel*& et, const char* nEd,
                     const QString& defecto, QLineEdit*& ed) {
        et = Etiqueta(p, nEt, texto, 10, y + 3, 150);
        ed = Edita(p, nEd, defecto, 164, y, 330);
    };
    campo(20, "Label16", tr("Lugar de la ubicación :"), Label16, "EdLugar", tr("<LUGAR>"), EdLugar);
    campo(54, "Label17", tr("Fecha de diseño :"), Label17, "EdFecha", tr("<FECHA>"), EdFecha);
    campo(88, "Label18", tr("Autor :"), Label18, "EdAutor", tr("<AUTOR>"), EdAutor);
    campo(122, "Label19", tr("Comentario :"), Label19, "EdComentario", QString(), EdComentario);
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
