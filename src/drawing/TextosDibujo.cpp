// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/TextosDibujo.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include "data/DatosMundo.h"
#include "idioma/Idioma.h"
#include "idioma/NombresZona.h"

std::string TextoDibujo(const char* fuente, std::initializer_list<std::string> piezas) {
    QString t = TraduceTexto("Dibujo", fuente);
    for (const std::string& p : piezas) t = t.arg(QString::fromStdString(p));
    return t.toStdString();
}

std::string TextoRelojMundoDibujo(const TDatosMundo& m) {
    const std::string texto = TextoRelojMundo(m);
    // "Hemisferio Sur - Zona: Australia/Sydney - Meridiano 150º E, 0 h / +1 h"; the zone's part
    // takes the names its clocks go by, "Zona: Australia/Sydney (AEST UTC+10 / AEDT UTC+11)".
    QStringList partes = QString::fromStdString(texto).split(QStringLiteral(" - "));
    const QString parteZona = QStringLiteral("Zona: ") + QString::fromStdString(m.Zona);
    const QString nombres = TextoNombresZona(m.Zona);
    for (QString& p : partes) {
        if (!m.Zona.empty() && p == parteZona && !nombres.isEmpty()) p += QStringLiteral(" (") + nombres + QLatin1Char(')');
        if (IdiomaInstalado() != EIdioma::Espanol) p = TraduceMensaje(p);
    }
    return partes.join(QStringLiteral(" - ")).toStdString();
}
