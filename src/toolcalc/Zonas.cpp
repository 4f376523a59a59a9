// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolcalc/Zonas.h"

#include "data/Calculo.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QTimeZone>

#include <algorithm>
#include <cmath>
#include <utility>
#include <QString>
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

namespace {
bool ZonaConocida(const std::string& zona, QTimeZone& tz) {
    const QByteArray id = QByteArray::fromStdString(zona);
    if (zona.empty() || !QTimeZone::isTimeZoneIdAvailable(id)) return false;
    tz = QTimeZone(id);
    return tz.isValid();
}
}  // namespace

namespace {
int AnioEnCurso() { return QDate::currentDate().year(); }

// The lowest and highest offset the zone's clocks keep in a year: the one in force as it
// begins and each one a transition within it brings.
std::pair<int, int> DesfasesDelAnio(const QTimeZone& tz, int anio) {
    const QDateTime inicio(QDate(anio, 1, 1), QTime(0, 0), Qt::UTC);
    const QDateTime fin(QDate(anio + 1, 1, 1), QTime(0, 0), Qt::UTC);
    int bajo = tz.offsetFromUtc(inicio), alto = bajo;
    for (const QTimeZone::OffsetData& t : tz.transitions(inicio, fin.addSecs(-1))) {
        bajo = std::min(bajo, t.offsetFromUtc);
        alto = std::max(alto, t.offsetFromUtc);
    }
    return {bajo, alto};
}
}  // namespace

bool HorarioDeZona(const std::string& zona, THorarioZona& horario, int anio) {
    QTimeZone tz;
    if (!ZonaConocida(zona, tz)) return false;
    const auto [invierno, verano] = DesfasesDelAnio(tz, anio > 0 ? anio : AnioEnCurso());
    double referencia = 15.0 * invierno / 3600.0;
    for (const TCiudadZona& c : CiudadesDelMundo())
        if (c.Zona == zona) referencia = c.Longitud;
    horario = HorarioDesdeDesfases(invierno, verano, referencia);
    return true;
}

std::string CambioDeHorarioDeZona(const std::string& zona, int anio) {
    QTimeZone tz;
    if (!ZonaConocida(zona, tz)) return {};
    if (anio <= 0) anio = AnioEnCurso();
    const auto primero = DesfasesDelAnio(tz, anio);
    for (int a = anio + 1; a <= anio + AniosDeUnReloj; ++a) {
        const auto otro = DesfasesDelAnio(tz, a);
        if (otro == primero) continue;
        const auto texto = [](std::pair<int, int> d) {
            return d.first == d.second ? TextoDesfaseUT(d.first) : TextoDesfaseUT(d.first) + " / " + TextoDesfaseUT(d.second);
        };
        return QString::fromUtf8(Mensaje::CambioDeHorario)
            .arg(QString::fromStdString(zona), QString::number(anio), QString::fromStdString(texto(primero)),
                 QString::number(a), QString::fromStdString(texto(otro)))
            .toStdString();
    }
    return {};
}

// Only whether the database knows it: no offsets, no search of the table of places.
bool EsZonaConocida(const std::string& zona) {
    QTimeZone tz;
    return ZonaConocida(zona, tz);
}

int AnioDeLaZona(const TParametrosReloj& p) { return p.CheckSolPreciso ? p.EdAnio : 0; }

bool PonZona(TParametrosReloj& p, const std::string& zona) {
    if (zona.empty()) {
        p.EdZona.clear();
        return true;
    }
    THorarioZona h;
    if (!HorarioDeZona(zona, h, AnioDeLaZona(p))) return false;
    p.EdZona = zona;
    p.EdMeridiano = h.Meridiano;
    p.EdAdelantoInvierno = h.AdelantoInvierno;
    p.EdAdelantoVerano = h.AdelantoVerano;
    // Numbered in the zone's standard time, as the zone picker numbers it.
    p.UnaHoraMas = true;
    p.DosHorasMas = false;
    return true;
}

namespace {
QString Rellena(const char* plantilla, const std::string& a, const std::string& b) {
    return QString::fromUtf8(plantilla).arg(QString::fromStdString(a), QString::fromStdString(b));
}

QString Rellena(const char* plantilla, const std::string& a, const std::string& b, const std::string& c) {
    return QString::fromUtf8(plantilla).arg(QString::fromStdString(a), QString::fromStdString(b), QString::fromStdString(c));
}

int DesfaseEn(const QTimeZone& tz, double segundosUnix) {
    return tz.offsetFromUtc(QDateTime::fromSecsSinceEpoch(static_cast<qint64>(std::floor(segundosUnix)), Qt::UTC));
}
}  // namespace

THoraUniversal HoraUniversal(const TDatosMundo& m, bool invierno, const TInstanteLegal& i) {
    THoraUniversal r;
    QTimeZone tz;
    if (!ZonaConocida(m.Zona, tz)) {
        r.desfase = SegundosSobreUT(m, invierno);
        r.segundosUnix = SegundosUnixLegalSeg(i, r.desfase);
        return r;
    }
    // The wall-clock time read as if it were universal time; each offset the zone uses around
    // it gives one candidate, which holds when the zone really has that offset then.
    const double local = SegundosUnixLegalSeg(i, 0);
    std::vector<int> desfases;
    for (double paso : {-86400.0, 0.0, 86400.0}) {
        const int d = DesfaseEn(tz, local + paso);
        if (std::find(desfases.begin(), desfases.end(), d) == desfases.end()) desfases.push_back(d);
    }
    std::vector<std::pair<double, int>> validas;
    for (int d : desfases)
        if (DesfaseEn(tz, local - d) == d) validas.emplace_back(local - d, d);
    std::sort(validas.begin(), validas.end());
    const std::string texto = EscribeInstanteLegal(i);
    if (validas.empty()) {
        r.caso = THoraUniversal::TCaso::Saltada;
        // The offset in force until the clocks jumped.
        r.desfase = DesfaseEn(tz, local - *std::max_element(desfases.begin(), desfases.end()));
        r.aviso = Rellena(Mensaje::HoraSaltada, texto, m.Zona).toStdString();
        return r;
    }
    r.segundosUnix = validas.front().first;
    r.desfase = validas.front().second;
    r.caso = THoraUniversal::TCaso::Zona;
    if (validas.size() > 1) {
        r.caso = THoraUniversal::TCaso::Repetida;
        r.aviso = Rellena(Mensaje::HoraRepetida, texto, m.Zona, TextoDesfaseUT(r.desfase)).toStdString();
    }
    return r;
}

TInstanteLegal HoraLegal(const TDatosMundo& m, bool invierno, double segundosUnix) {
    QTimeZone tz;
    if (!ZonaConocida(m.Zona, tz)) return InstanteLegalUnixSeg(segundosUnix, SegundosSobreUT(m, invierno));
    return InstanteLegalUnixSeg(segundosUnix, DesfaseEn(tz, segundosUnix));
}

std::string TextoDesfaseUT(int segundos) {
    const int minutos = static_cast<int>(std::nearbyint(segundos / 60.0));
    const std::string t = TextoAdelanto(minutos < 0 ? -minutos : minutos);
    return std::string("UT ") + (minutos < 0 ? "- " : "+ ") + (t.empty() || t[0] != '+' ? t : t.substr(1)) + " h";
}
