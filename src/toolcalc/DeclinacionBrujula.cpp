// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolcalc/DeclinacionBrujula.h"

#include <GeographicLib/MagneticModel.hpp>

#include <QDateTime>
#include <QRegularExpression>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <istream>
#include <memory>
#include <system_error>

#include "data/Formato.h"
#include "data/Mensajes.h"
#include "toolcalc/DeclinacionPared.h"

namespace {
double Normaliza180(double a) {
    a = std::fmod(a, 360.0);
    if (a > 180.0) a -= 360.0;
    if (a <= -180.0) a += 360.0;
    return a;
}


constexpr const char* NombreModelo = "wmm2025";

// Installed beside the program (share/orvanto/magnetico), at the installed data folder, or in
// the sources the program was built from.
std::vector<std::filesystem::path> Candidatas() {
    std::vector<std::filesystem::path> v;
    std::error_code e;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", e);
    if (!e) v.push_back(exe.parent_path().parent_path() / "share" / "orvanto" / "magnetico");
#ifdef ORVANTO_DATOS_INSTALADOS
    v.push_back(std::filesystem::path(ORVANTO_DATOS_INSTALADOS) / "magnetico");
#endif
#ifdef ORVANTO_FUENTES_MAGNETICO
    v.push_back(ORVANTO_FUENTES_MAGNETICO);
#endif
    return v;
}

const GeographicLib::MagneticModel* Modelo(std::string& motivo) {
    // read once; the program is single-threaded
    static std::unique_ptr<GeographicLib::MagneticModel> modelo;
    static std::string fallo;
    static bool leido = false;
    if (!leido) {
        leido = true;
        const std::string carpeta = CarpetaModeloMagnetico();
        try {
            if (carpeta.empty()) throw std::runtime_error("no se encuentran sus ficheros");
            modelo = std::make_unique<GeographicLib::MagneticModel>(NombreModelo, carpeta);
        } catch (const std::exception& e) {
            fallo = "no se puede leer el modelo magnético WMM2025";
        }
    }
    if (!modelo) motivo = fallo;
    return modelo.get();
}
}  // namespace

std::string CarpetaModeloMagnetico() {
    for (const auto& c : Candidatas()) {
        std::error_code e;
        if (std::filesystem::is_regular_file(c / (std::string(NombreModelo) + ".wmm"), e) &&
            std::filesystem::is_regular_file(c / (std::string(NombreModelo) + ".wmm.cof"), e))
            return c.string();
    }
    return {};
}

bool DeclinacionMagnetica(double anio, double latitud, double longitud, double& declinacion, std::string& motivo) {
    if (!std::isfinite(anio) || anio < AnioMagneticoInicial || anio >= AnioMagneticoFinal) {
        motivo = "la fecha queda fuera del modelo magnético WMM2025 (de 2025 a 2029)";
        return false;
    }
    if (!std::isfinite(latitud) || std::fabs(latitud) > 90.0 || !std::isfinite(longitud) || std::fabs(longitud) > 180.0) {
        motivo = "el lugar no es válido";
        return false;
    }
    const GeographicLib::MagneticModel* m = Modelo(motivo);
    if (!m) return false;
    double este = 0, norte = 0, arriba = 0;
    (*m)(anio, latitud, longitud, 0.0, este, norte, arriba);
    double H = 0, F = 0, D = 0, I = 0;
    GeographicLib::MagneticModel::FieldComponents(este, norte, arriba, H, F, D, I);
    // Near the magnetic poles a compass points nowhere in particular.
    if (!std::isfinite(D) || H < 2000.0) {
        motivo = "cerca del polo magnético la brújula no señala el norte";
        return false;
    }
    declinacion = D;
    return true;
}

double AnioDecimal(const QDate& fecha, const QString& zona) {
    QTimeZone z;
    if (!LeeZona(zona, z)) z = QTimeZone::utc();
    const QDateTime utc = QDateTime(fecha, QTime(12, 0), z).toUTC();
    const QDate d = utc.date();
    const double dias = QDate(d.year(), 1, 1).daysInYear();
    const double segundos = QDateTime(QDate(d.year(), 1, 1), QTime(0, 0), QTimeZone::utc()).secsTo(utc);
    return d.year() + segundos / (dias * 86400.0);
}

TResultadoBrujula CalculaLectura(const TLecturaBrujula& l) {
    TResultadoBrujula r;
    if (!l.fecha.isValid()) {
        r.motivo = "la fecha no es válida";
        return r;
    }
    QTimeZone z;
    if (!LeeZona(l.zona, z)) {
        r.motivo = "zona horaria desconocida \"" + l.zona.toStdString() + "\"";
        return r;
    }
    if (!std::isfinite(l.rumbo)) {
        r.motivo = "el rumbo no es un número";
        return r;
    }
    if (!DeclinacionMagnetica(AnioDecimal(l.fecha, l.zona), l.latitud, l.longitud, r.magnetica, r.motivo)) return r;
    // The face looks to this true azimuth, clockwise from north.
    const double azimut = l.rumbo + r.magnetica;
    r.declinacion = l.latitud < 0.0 ? Normaliza180(azimut) : Normaliza180(180.0 - azimut);
    if (r.declinacion == 0.0) r.declinacion = 0.0;
    r.aceptada = true;
    return r;
}

TResumenBrujula ResumeBrujula(const std::vector<TResultadoBrujula>& resultados) {
    TResumenBrujula s;
    const TResultadoBrujula* primero = nullptr;
    double suma = 0;
    for (const auto& r : resultados)
        if (r.aceptada) {
            if (!primero) primero = &r;
            ++s.aceptadas;
            suma += Normaliza180(r.declinacion - primero->declinacion);
        }
    if (s.aceptadas == 0) return s;
    const double m = suma / s.aceptadas;
    s.media = Normaliza180(primero->declinacion + m);
    if (s.aceptadas > 1) {
        double c = 0;
        for (const auto& r : resultados)
            if (r.aceptada) {
                const double d = Normaliza180(r.declinacion - primero->declinacion) - m;
                c += d * d;
            }
        s.dispersion = std::sqrt(c / (s.aceptadas - 1));
    }
    return s;
}

bool LeeCsvBrujula(std::istream& entrada, std::vector<TLecturaBrujula>& lecturas, std::string& error) {
    static const char* const Cabecera = "se esperaba la cabecera fecha,zona,latitud,longitud,rumbo";
    int numero = 0;
    bool cabecera = false;
    auto falla = [&](const std::string& texto) {
        error = "línea " + std::to_string(numero) + ": " + texto;
        return false;
    };
    std::vector<std::string> campos;
    while (LeeFilaCsv(entrada, numero, campos, error)) {
        if (!cabecera) {
            const std::vector<std::string> esperada{"fecha", "zona", "latitud", "longitud", "rumbo"};
            if (campos != esperada) return falla(Cabecera);
            cabecera = true;
            continue;
        }
        if (campos.size() != 5)
            return falla("se esperaban 5 campos separados por comas y hay " + std::to_string(campos.size()));
        TLecturaBrujula l;
        l.fecha = QDate::fromString(QString::fromStdString(campos[0]), Qt::ISODate);
        static const QRegularExpression iso(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}$"));
        if (!l.fecha.isValid() || !iso.match(QString::fromStdString(campos[0])).hasMatch())
            return falla("fecha no válida \"" + TextoVisible(campos[0]) + "\" (AAAA-MM-DD)");
        QTimeZone zona;
        l.zona = QString::fromStdString(campos[1]);
        if (!LeeZona(l.zona, zona))
            return falla("zona no válida \"" + TextoVisible(campos[1]) + "\" (un nombre como Europe/Madrid o un desfase como +01:00)");
        if (!LeeReal(campos[2], l.latitud) || std::fabs(l.latitud) >= 90.0)
            return falla("latitud no válida \"" + TextoVisible(campos[2]) + "\" (grados decimales, norte positiva)");
        if (!LeeReal(campos[3], l.longitud) || std::fabs(l.longitud) > 180.0)
            return falla("longitud no válida \"" + TextoVisible(campos[3]) + "\" (grados decimales, este positiva)");
        if (!LeeReal(campos[4], l.rumbo) || l.rumbo < 0.0 || l.rumbo > 360.0)
            return falla("rumbo no válido \"" + TextoVisible(campos[4]) + "\" (grados de 0 a 360 desde el norte magnético)");
        lecturas.push_back(l);
    }
    if (!error.empty()) return false;
    if (!cabecera) {
        numero = std::max(numero, 1);
        return falla(Cabecera);
    }
    return true;
}
