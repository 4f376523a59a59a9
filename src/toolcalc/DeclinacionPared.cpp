// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolcalc/DeclinacionPared.h"

#include <QDateTime>
#include <QRegularExpression>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <istream>

#include "data/Formato.h"
#include "data/Mensajes.h"
#include "data/SolPreciso.h"

namespace {
double Normaliza180(double a) {
    a = std::fmod(a, 360.0);
    if (a > 180.0) a -= 360.0;
    if (a <= -180.0) a += 360.0;
    return a;
}

std::string DosDecimales(double v) {
    char b[64];
    std::snprintf(b, sizeof b, "%.2f", v);
    std::string s = b;
    if (s == "-0.00") s = "0.00";
    return s;
}

std::string Recorta(const std::string& s) {
    const auto a = s.find_first_not_of(" \t\r");
    if (a == std::string::npos) return "";
    const auto b = s.find_last_not_of(" \t\r");
    return s.substr(a, b - a + 1);
}
}  // namespace

bool LeeZona(const QString& texto, QTimeZone& zona) {
    const QString t = texto.trimmed();
    static const QRegularExpression desfase(QStringLiteral("^([+-])(\\d{2})(?::?(\\d{2}))?$"));
    const auto m = desfase.match(t);
    if (m.hasMatch()) {
        const int horas = m.captured(2).toInt();
        const int minutos = m.captured(3).isEmpty() ? 0 : m.captured(3).toInt();
        if (minutos > 59 || horas * 60 + minutos > 14 * 60) return false;
        const int s = (horas * 3600 + minutos * 60) * (m.captured(1) == "-" ? -1 : 1);
        zona = QTimeZone(s);
        return zona.isValid();
    }
    if (t.isEmpty() || !QTimeZone::isTimeZoneIdAvailable(t.toUtf8())) return false;
    zona = QTimeZone(t.toUtf8());
    return zona.isValid();
}

double DeclinacionDeAzimut(double beta, double mu) { return Normaliza180(90.0 - beta - mu); }

// The wall's normal lies at -d from the south (west positive), that is at 180 + D from the
// south for a declination D east of north.
double DeclinacionDesdeElNorte(double d) { return Normaliza180(-d - 180.0); }

TResultadoPared CalculaObservacion(const TObservacionPared& o) {
    TResultadoPared r;
    r.zona = o.zona.trimmed();
    if (!o.fecha.isValid()) {
        r.motivo = "la fecha no es válida";
        return r;
    }
    if (!o.hora.isValid()) {
        r.motivo = "la hora no es válida";
        return r;
    }
    if (!std::isfinite(o.latitud) || std::fabs(o.latitud) >= 90.0) {
        r.motivo = "la latitud debe estar entre -90 y 90 grados";
        return r;
    }
    if (!std::isfinite(o.longitud) || std::fabs(o.longitud) > 180.0) {
        r.motivo = "la longitud debe estar entre -180 y 180 grados";
        return r;
    }
    if (!std::isfinite(o.mu)) {
        r.motivo = "el ángulo mu no es un número";
        return r;
    }
    QTimeZone zona;
    if (!LeeZona(o.zona, zona)) {
        r.motivo = "zona horaria desconocida \"" + o.zona.toStdString() + "\"";
        return r;
    }
    const QDateTime local(o.fecha, o.hora, zona);
    // A clock time skipped when the clocks go forward never happens.
    if (!local.isValid() || local.date() != o.fecha || local.time() != o.hora) {
        r.motivo = "la hora " + o.hora.toString("HH:mm:ss").toStdString() + " no existe ese día en " +
                   r.zona.toStdString() + " (se adelantó el reloj)";
        return r;
    }
    r.instante = local.toSecsSinceEpoch();
    r.desfase = zona.offsetFromUtc(local);
    TPosicionSol sol{};
    if (!CalculaSolPreciso(double(r.instante) + o.hora.msec() / 1000.0, o.latitud, o.longitud, sol)) {
        r.motivo = "no se puede calcular la posición del sol en esa fecha";
        return r;
    }
    r.haySol = true;
    r.azimut = sol.Azimut;
    r.altura = sol.Altura;
    const std::string altura = " (altura del sol " + DosDecimales(sol.Altura) + "°)";
    if (sol.Altura <= 0.0) {
        r.motivo = "el sol está bajo el horizonte" + altura;
        return r;
    }
    // The shadow falls away from the sun; it runs along the wall's face only when the sun is in
    // front of it, that is when mu lies strictly between 0 and 180.
    const double mu = Normaliza180(o.mu);
    if (mu <= 0.0 || mu >= 180.0) {
        r.motivo = "el sol quedaría detrás de la pared: no puede dar la sombra medida" + altura;
        return r;
    }
    // South of the equator the dial's wall faces north, and its declination is counted from
    // due north, east positive.
    const bool sur = o.latitud < 0.0;
    const double d = sur ? DeclinacionDesdeElNorte(DeclinacionDeAzimut(sol.Azimut, mu))
                         : DeclinacionDeAzimut(sol.Azimut, mu);
    if (std::fabs(d) > 90.0) {
        r.motivo = std::string(sur ? "la pared miraría al sur" : "la pared miraría al norte") + " (declinación " +
                   DosDecimales(d) + "°, fuera de ±90°)" + altura;
        r.declinacion = d;
        return r;
    }
    r.declinacion = d;
    r.aceptada = true;
    return r;
}

TResumenPared ResumePared(const std::vector<TResultadoPared>& resultados) {
    TResumenPared s;
    double suma = 0;
    for (const auto& r : resultados)
        if (r.aceptada) {
            ++s.aceptadas;
            suma += r.declinacion;
        }
    if (s.aceptadas == 0) return s;
    s.media = suma / s.aceptadas;
    if (s.aceptadas > 1) {
        double c = 0;
        for (const auto& r : resultados)
            if (r.aceptada) c += (r.declinacion - s.media) * (r.declinacion - s.media);
        s.dispersion = std::sqrt(c / (s.aceptadas - 1));
    }
    return s;
}

std::string FormateaDeclinacion(double declinacion) {
    std::string s = DosDecimales(declinacion);
    const bool oeste = s[0] == '-';
    if (oeste) s.erase(0, 1);
    return s + (oeste ? " O" : " E");
}

std::string TextoDesfase(int segundos) {
    const char signo = segundos < 0 ? '-' : '+';
    const int a = std::abs(segundos) / 60;
    char b[32];
    std::snprintf(b, sizeof b, "UTC%c%02d:%02d", signo, a / 60, a % 60);
    return b;
}

namespace {
// One line of at most `maximo` bytes, its end of line taken; false at the end of the input,
// and with `larga` when the line goes on past `maximo` (the rest is not read).
bool LeeLinea(std::istream& entrada, std::string& linea, std::size_t maximo, bool& larga) {
    linea.clear();
    larga = false;
    std::streambuf* b = entrada.rdbuf();
    for (;;) {
        const auto c = b->sbumpc();
        if (c == std::char_traits<char>::eof()) {
            entrada.setstate(std::ios::eofbit);
            return !linea.empty();
        }
        if (c == '\n') return true;
        if (linea.size() == maximo) {
            larga = true;
            return true;
        }
        linea += static_cast<char>(c);
    }
}
}  // namespace

bool LeeFilaCsv(std::istream& entrada, int& numero, std::vector<std::string>& campos, std::string& error) {
    error.clear();
    std::string linea;
    bool larga = false;
    while (LeeLinea(entrada, linea, LineaMaximaPared, larga)) {
        ++numero;
        // Its content is not shown: it may be anything, of any size.
        if (larga) {
            error = "línea " + std::to_string(numero) + ": es demasiado larga (más de " +
                    std::to_string(LineaMaximaPared) + " caracteres)";
            return false;
        }
        if (numero == 1 && linea.rfind("\xEF\xBB\xBF", 0) == 0) linea.erase(0, 3);
        if (Recorta(linea).empty()) continue;
        campos.clear();
        size_t desde = 0;
        for (;;) {
            const size_t coma = linea.find(',', desde);
            campos.push_back(Recorta(linea.substr(desde, coma == std::string::npos ? coma : coma - desde)));
            if (coma == std::string::npos) break;
            desde = coma + 1;
        }
        return true;
    }
    return false;
}

bool RecorreCsvPared(std::istream& entrada, const std::function<void(const TObservacionPared&)>& cada,
                     std::string& error) {
    int numero = 0;
    bool cabecera = false;
    auto falla = [&](const std::string& texto) {
        error = "línea " + std::to_string(numero) + ": " + texto;
        return false;
    };
    std::vector<std::string> campos;
    while (LeeFilaCsv(entrada, numero, campos, error)) {
        if (!cabecera) {
            const std::vector<std::string> esperada{"fecha", "hora", "zona", "latitud", "longitud", "mu"};
            if (campos != esperada) return falla("se esperaba la cabecera fecha,hora,zona,latitud,longitud,mu");
            cabecera = true;
            continue;
        }
        if (campos.size() != 6)
            return falla("se esperaban 6 campos separados por comas y hay " + std::to_string(campos.size()));
        TObservacionPared o;
        o.fecha = QDate::fromString(QString::fromStdString(campos[0]), Qt::ISODate);
        static const QRegularExpression iso(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}$"));
        if (!o.fecha.isValid() || !iso.match(QString::fromStdString(campos[0])).hasMatch())
            return falla("fecha no válida \"" + TextoVisible(campos[0]) + "\" (AAAA-MM-DD)");
        static const QRegularExpression hhmm(QStringLiteral("^(\\d{1,2}):(\\d{2})(?::(\\d{2}))?$"));
        const auto m = hhmm.match(QString::fromStdString(campos[1]));
        if (m.hasMatch()) o.hora = QTime(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
        if (!m.hasMatch() || !o.hora.isValid()) return falla("hora no válida \"" + TextoVisible(campos[1]) + "\" (HH:MM o HH:MM:SS)");
        QTimeZone zona;
        o.zona = QString::fromStdString(campos[2]);
        if (!LeeZona(o.zona, zona))
            return falla("zona no válida \"" + TextoVisible(campos[2]) + "\" (un nombre como Europe/Madrid o un desfase como +01:00)");
        if (!LeeReal(campos[3], o.latitud) || std::fabs(o.latitud) >= 90.0)
            return falla("latitud no válida \"" + TextoVisible(campos[3]) + "\" (grados decimales, norte positiva)");
        if (!LeeReal(campos[4], o.longitud) || std::fabs(o.longitud) > 180.0)
            return falla("longitud no válida \"" + TextoVisible(campos[4]) + "\" (grados decimales, este positiva)");
        if (!LeeReal(campos[5], o.mu)) return falla("ángulo mu no válido \"" + TextoVisible(campos[5]) + "\" (grados)");
        cada(o);
    }
    if (!error.empty()) return false;
    if (!cabecera) {
        numero = std::max(numero, 1);
        return falla("se esperaba la cabecera fecha,hora,zona,latitud,longitud,mu");
    }
    return true;
}

bool LeeCsvPared(std::istream& entrada, std::vector<TObservacionPared>& observaciones, std::string& error) {
    return RecorreCsvPared(entrada, [&](const TObservacionPared& o) { observaciones.push_back(o); }, error);
}

void TAcumuladoPared::Suma(const TResultadoPared& r) {
    ++total;
    if (!r.aceptada) return;
    // Welford's running mean and sum of squares: one pass, no list kept.
    ++aceptadas;
    suma += r.declinacion;
    const double d = r.declinacion - media;
    media += d / aceptadas;
    cuadrados += d * (r.declinacion - media);
}

TResumenPared TAcumuladoPared::Resumen() const {
    TResumenPared s;
    s.aceptadas = aceptadas;
    if (aceptadas == 0) return s;
    s.media = suma / aceptadas;
    if (aceptadas > 1) s.dispersion = std::sqrt(cuadrados / (aceptadas - 1));
    return s;
}
