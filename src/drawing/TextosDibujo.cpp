// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/TextosDibujo.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include "data/DatosMundo.h"
#include "idioma/Idioma.h"

std::string TextoDibujo(const char* fuente, std::initializer_list<std::string> piezas) {
    QString t = TraduceTexto("Dibujo", fuente);
    for (const std::string& p : piezas) t = t.arg(QString::fromStdString(p));
    return t.toStdString();
}

std::string TextoRelojMundoDibujo(const TDatosMundo& m) {
    const std::string texto = TextoRelojMundo(m);
    if (IdiomaInstalado() == EIdioma::Espanol) return texto;
    // "Hemisferio Sur - Zona: Australia/Sydney - Meridiano 150º E, 0 h / +1 h"
    QStringList partes = QString::fromStdString(texto).split(QStringLiteral(" - "));
    for (QString& p : partes) p = TraduceMensaje(p);
    return partes.join(QStringLiteral(" - ")).toStdString();
}
