// SPDX-License-Identifier: GPL-3.0-or-later
#include "idioma/NombresZona.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QTime>
#include <QTimeZone>

namespace {
QString Desfase(int segundos) {
    const int minutos = (segundos < 0 ? -segundos : segundos) / 60;
    QString t = QStringLiteral("UTC") + (segundos < 0 ? QLatin1Char('-') : QLatin1Char('+')) + QString::number(minutos / 60);
    if (minutos % 60 != 0) t += QLatin1Char(':') + QString::number(minutos % 60).rightJustified(2, QLatin1Char('0'));
    return t;
}

QString Nombre(const QTimeZone& tz, const QDateTime& cuando) {
    const QString abreviatura = tz.abbreviation(cuando);
    const QString desfase = Desfase(tz.offsetFromUtc(cuando));
    // Some zones have no letters of their own: the tz database writes "+05" or "-03" then.
    if (abreviatura.isEmpty() || abreviatura.startsWith(QLatin1Char('+')) || abreviatura.startsWith(QLatin1Char('-')) ||
        abreviatura.startsWith(QLatin1String("UTC")))
        return desfase;
    return abreviatura + QLatin1Char(' ') + desfase;
}
}  // namespace

TNombresZona NombresDeZona(const std::string& zona) {
    TNombresZona r;
    const QByteArray id = QByteArray::fromStdString(zona);
    if (zona.empty() || !QTimeZone::isTimeZoneIdAvailable(id)) return r;
    const QTimeZone tz(id);
    if (!tz.isValid()) return r;
    const QDateTime enero(QDate(2026, 1, 15), QTime(12, 0), Qt::UTC);
    const QDateTime julio(QDate(2026, 7, 15), QTime(12, 0), Qt::UTC);
    const bool eneroEstandar = tz.offsetFromUtc(enero) <= tz.offsetFromUtc(julio);
    const QDateTime& estandar = eneroEstandar ? enero : julio;
    const QDateTime& verano = eneroEstandar ? julio : enero;
    r.conocida = true;
    r.conVerano = tz.offsetFromUtc(enero) != tz.offsetFromUtc(julio);
    r.estandar = Nombre(tz, estandar);
    r.verano = r.conVerano ? Nombre(tz, verano) : r.estandar;
    return r;
}

QString TextoNombresZona(const std::string& zona) {
    const TNombresZona n = NombresDeZona(zona);
    if (!n.conocida) return {};
    return n.conVerano ? n.estandar + QStringLiteral(" / ") + n.verano : n.estandar;
}
