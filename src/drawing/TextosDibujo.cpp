// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/TextosDibujo.h"

#include <QCoreApplication>
#include <QString>

std::string TextoDibujo(const char* fuente, std::initializer_list<std::string> piezas) {
    QString t = QCoreApplication::translate("Dibujo", fuente);
    for (const std::string& p : piezas) t = t.arg(QString::fromStdString(p));
    return t.toStdString();
}
