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

TNombresZona NombresDeZona(const std::string& zona, int anio) {
    TNombresZona r;
    const QByteArray id = QByteArray::fromStdString(zona);
    if (zona.empty() || !QTimeZone::isTimeZoneIdAvailable(id)) return r;
    const QTimeZone tz(id);
    if (!tz.isValid()) return r;
    // the year's lowest offset is its standard time, the highest its summer time, as the zone
    // picker fills the hours ahead: the instant each begins gives its letters
    const int a = anio > 0 ? anio : QDate::currentDate().year();
    const QDateTime inicio(QDate(a, 1, 1), QTime(0, 0), Qt::UTC);
    QDateTime estandar = inicio, verano = inicio;
    for (const QTimeZone::OffsetData& t : tz.transitions(inicio, QDateTime(QDate(a + 1, 1, 1), QTime(0, 0), Qt::UTC).addSecs(-1))) {
        if (t.offsetFromUtc < tz.offsetFromUtc(estandar)) estandar = t.atUtc;
        if (t.offsetFromUtc > tz.offsetFromUtc(verano)) verano = t.atUtc;
    }
    r.conocida = true;
    r.conVerano = tz.offsetFromUtc(estandar) != tz.offsetFromUtc(verano);
    r.estandar = Nombre(tz, estandar);
    r.verano = r.conVerano ? Nombre(tz, verano) : r.estandar;
    return r;
}

QString TextoNombresZona(const std::string& zona) {
    const TNombresZona n = NombresDeZona(zona);
    if (!n.conocida) return {};
    return n.conVerano ? n.estandar + QStringLiteral(" / ") + n.verano : n.estandar;
}
