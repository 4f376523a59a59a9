// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolcalc/Zonas.h"

#include "data/Calculo.h"

#include <QByteArray>
#include <QDateTime>
#include <QTimeZone>

#include <algorithm>
#include <cstdlib>
#include <fstream>

std::vector<std::string> NombresDeZonas() {
    std::vector<std::string> r;
    for (const QByteArray& id : QTimeZone::availableTimeZoneIds()) {
        const std::string s = id.toStdString();
        if (s == "UTC" || (s.find('/') != std::string::npos && s.rfind("Etc/", 0) != 0)) r.push_back(s);
    }
    std::sort(r.begin(), r.end());
    r.erase(std::unique(r.begin(), r.end()), r.end());
    return r;
}

const std::vector<TCiudadZona>& CiudadesDelMundo() {
    static const std::vector<TCiudadZona> ciudades = [] {
        const char* dir = std::getenv("TZDIR");
        std::ifstream f(std::string(dir && *dir ? dir : "/usr/share/zoneinfo") + "/zone1970.tab");
        return f ? LeeTablaZonas(f) : std::vector<TCiudadZona>{};
    }();
    return ciudades;
}

bool HorarioDeZona(const std::string& zona, THorarioZona& horario) {
    const QByteArray id = QByteArray::fromStdString(zona);
    if (zona.empty() || !QTimeZone::isTimeZoneIdAvailable(id)) return false;
    const QTimeZone tz(id);
    if (!tz.isValid()) return false;
    const QDateTime enero(QDate(2026, 1, 15), QTime(12, 0), Qt::UTC);
    const QDateTime julio(QDate(2026, 7, 15), QTime(12, 0), Qt::UTC);
    const int a = tz.offsetFromUtc(enero), b = tz.offsetFromUtc(julio);
    const int invierno = std::min(a, b), verano = std::max(a, b);
    double referencia = 15.0 * invierno / 3600.0;
    for (const TCiudadZona& c : CiudadesDelMundo())
        if (c.Zona == zona) referencia = c.Longitud;
    horario = HorarioDesdeDesfases(invierno, verano, referencia);
    return true;
}

bool EsZonaConocida(const std::string& zona) {
    THorarioZona h;
    return HorarioDeZona(zona, h);
}

bool PonZona(TParametrosReloj& p, const std::string& zona) {
    if (zona.empty()) {
        p.EdZona.clear();
        return true;
    }
    THorarioZona h;
    if (!HorarioDeZona(zona, h)) return false;
    p.EdZona = zona;
    p.EdMeridiano = h.Meridiano;
    p.EdAdelantoInvierno = h.AdelantoInvierno;
    p.EdAdelantoVerano = h.AdelantoVerano;
    return true;
}
