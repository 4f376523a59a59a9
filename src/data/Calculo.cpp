// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/Calculo.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

#include "data/Datos.h"
#include "data/DatosMundo.h"
#include "data/Formato.h"
#include "data/Husos.h"
#include "data/Mensajes.h"
#include "data/Geometria.h"

bool LeeEntero(const std::string& texto, int& valor) {
    std::size_t i = 0;
    while (i < texto.size() && texto[i] == ' ') ++i;
    bool negativo = false;
    int base = 10;
    if (i < texto.size() && texto[i] == '$') {
        base = 16;
        ++i;
    } else if (i + 1 < texto.size() && texto[i] == '0' && (texto[i + 1] == 'x' || texto[i + 1] == 'X')) {
        base = 16;
        i += 2;
    } else if (i < texto.size() && (texto[i] == 'x' || texto[i] == 'X')) {
        base = 16;
        ++i;
    } else if (i < texto.size() && (texto[i] == '+' || texto[i] == '-')) {
        negativo = texto[i] == '-';
        ++i;
    }
    if (i >= texto.size()) return false;
    std::int64_t v = 0;
    for (; i < texto.size(); ++i) {
        const char ch = texto[i];
        int digito;
        if (ch >= '0' && ch <= '9') {
            digito = ch - '0';
        } else if (base == 16 && ch >= 'a' && ch <= 'f') {
            digito = ch - 'a' + 10;
        } else if (base == 16 && ch >= 'A' && ch <= 'F') {
            digito = ch - 'A' + 10;
        } else {
            return false;
        }
        v = v * base + digito;
        if (v > std::int64_t{1} << 32) return false;  // far outside already: stop growing
    }
    if (negativo) v = -v;
    if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max())
        return false;
    valor = static_cast<int>(v);
    return true;
}

namespace {
enum class TError { Latitud, Longitud, Declinacion, Altura, Anchura, Dimension, Generico };

struct EValorNoValido {
    TError tipo;
};

const char* TextoDe(TError e) {
    switch (e) {
        case TError::Latitud: return Mensaje::Latitud;
        case TError::Longitud: return Mensaje::Longitud;
        case TError::Declinacion: return Mensaje::Declinacion;
        case TError::Altura: return Mensaje::Altura;
        case TError::Anchura: return Mensaje::Anchura;
        case TError::Dimension: return Mensaje::Dimension;
        case TError::Generico: break;
    }
    return Mensaje::Generico;
}

// |u| + ParteDecimal(|d|) of a whole-degrees box and its decimals box.
double LeeAngulo(const std::string& uni, const std::string& dec, TError error) {
    int u = 0, d = 0;
    if (!LeeEntero(uni, u)) throw EValorNoValido{error};
    if (!LeeEntero(dec, d)) throw EValorNoValido{error};
    return std::fabs(static_cast<double>(u)) + ParteDecimal(std::fabs(static_cast<double>(d)));
}

std::int32_t Satura(std::int64_t v) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        v, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

// Where the original computation relied on a floating-point error, fail explicitly.
void ExigeFinito(double x) {
    if (!std::isfinite(x)) throw EValorNoValido{TError::Generico};
}
}  // namespace

bool CalculaReloj(TParametrosReloj& p) {
    try {
        double latitud = LeeAngulo(p.EdLatitudUni, p.EdLatitudDec, TError::Latitud);
        if (std::nearbyint(latitud * 10000.0) / 10000.0 < 23.45 || latitud > 80.0)
            throw EValorNoValido{TError::Latitud};
        latitud = GradosARad(latitud);

        CorreccionHoraria = LeeAngulo(p.EdLongitudUni, p.EdLongitudDec, TError::Longitud);
        const double meridiano = MeridianoEnCentesimas(std::isfinite(p.EdMeridiano)
                                                           ? std::clamp(p.EdMeridiano, double{RangoMundo::MeridianoMin},
                                                                        double{RangoMundo::MeridianoMax})
                                                           : 0.0);
        if (CorreccionHoraria > 180.0) throw EValorNoValido{TError::Longitud};
        const double longitud = p.W ? -CorreccionHoraria : CorreccionHoraria;
        // At the meridian 0 this is the longitude itself, to the last bit.
        const double desdeMeridiano = DiferenciaDeLongitud(longitud, meridiano);
        if (std::fabs(desdeMeridiano) > 15.0) throw EValorNoValido{TError::Longitud};
        CorreccionHoraria = desdeMeridiano;
        Datos.LongitudEste = p.W ? 0 : 1;

        double declinacion = LeeAngulo(p.EdDeclinacionUni, p.EdDeclinacionDec, TError::Declinacion);
        if (declinacion > 88.0) throw EValorNoValido{TError::Declinacion};
        declinacion = GradosARad(declinacion);
        if (declinacion == 0.0) declinacion = 1e-8;
        if (p.WD) {
            declinacion = -declinacion;
            Datos.DeclinacionEste = 0;
        } else {
            Datos.DeclinacionEste = 1;
        }

        int alturaEntera = 0, anchuraEntera = 0;
        if (!LeeEntero(p.EdAltura, alturaEntera)) throw EValorNoValido{TError::Altura};
        if (!LeeEntero(p.EdAnchura, anchuraEntera)) throw EValorNoValido{TError::Anchura};
        const double h = alturaEntera;
        const double w = anchuraEntera;

        if (w == 0.0) throw EValorNoValido{TError::Generico};
        if (h / w > 10.0) throw EValorNoValido{TError::Dimension};
        if (h == 0.0) throw EValorNoValido{TError::Generico};
        if (w / h > 10.0) throw EValorNoValido{TError::Dimension};

        const double estilar = RadAGrados(CalculaEstilar(latitud, declinacion));
        const double subestilar = RadAGrados(CalculaSubestilar(latitud, declinacion));
        // At exactly 23.45 degrees the gnomon formula divides by zero.
        const double t = Tangente(latitud - GradosARad(23.45));
        if (t == 0.0) throw EValorNoValido{TError::Generico};
        const double denominador = std::sin(latitud) + std::cos(latitud) / t;
        if (denominador == 0.0) throw EValorNoValido{TError::Generico};
        const double gnomon = CalculaGnomon(h, latitud);
        ExigeFinito(estilar);
        ExigeFinito(subestilar);
        ExigeFinito(gnomon);

        p.EdEstilar = FormateaFijo(estilar, 4, 10);
        p.EdSubestilar = FormateaFijo(subestilar, 4, 10);
        p.EdGnomon = FormateaFijo(gnomon, 4, 10);

        PonCadena(Datos.Autor, p.EdAutor);
        PonCadena(Datos.Lugar, p.EdLugar);
        PonCadena(Datos.Comentario, p.EdComentario);
        PonCadena(Datos.Fecha, p.EdFecha);
        Datos.Altura = h;
        Datos.Anchura = w;
        Datos.Longitud = longitud;
        Datos.Latitud = latitud;
        Datos.Declinacion = declinacion;
        Datos.AnguloEstilar = GradosARad(estilar);
        Datos.AnguloSubestilar = GradosARad(subestilar);
        Datos.LongitudGnomon = gnomon;
        Datos.HoraInicio = Satura(std::int64_t{p.EdHoraInicio} - 12);
        Datos.HoraFinal = p.EdHoraFinal;
        PonCadena(Datos.LatitudUni, p.EdLatitudUni);
        PonCadena(Datos.LatitudDec, p.EdLatitudDec);
        PonCadena(Datos.LongitudUni, p.EdLongitudUni);
        PonCadena(Datos.LongitudDec, p.EdLongitudDec);
        PonCadena(Datos.DeclinacionUni, p.EdDeclinacionUni);
        PonCadena(Datos.DeclinacionDec, p.EdDeclinacionDec);
        Datos.Precision = Satura(10 - std::int64_t{p.EdPrecision2});
        Datos.Separaciones = p.EdSeparaciones2;
        Datos.Hiperbolas = p.CheckHiperbolas ? 1 : 0;
        Datos.SeparacionMes = p.EdMes;
        Datos.VeranoOtono = p.Veranootono2 ? 1 : 0;
        Datos.InviernoPrimavera = p.Inviernoprimavera2 ? 1 : 0;
        Datos.LineasCompletas = p.CheckLineasCompletas ? 1 : 0;
        DatosMundo.Sur = p.S && !p.N;
        DatosMundo.Meridiano = meridiano;
        DatosMundo.AdelantoInviernoMin =
            std::clamp(p.EdAdelantoInvierno, RangoMundo::AdelantoMinMin, RangoMundo::AdelantoMinMax);
        DatosMundo.AdelantoVeranoMin =
            std::clamp(p.EdAdelantoVerano, RangoMundo::AdelantoMinMin, RangoMundo::AdelantoMinMax);
        DatosMundo.SolPreciso = p.CheckSolPreciso;
        DatosMundo.Anio = p.EdAnio == 0 ? 0 : std::clamp(p.EdAnio, RangoMundo::AnioMin, RangoMundo::AnioMax);
        DatosMundo.DobleEscala = p.CheckDobleEscala;
        DatosMundo.Zona = p.EdZona;
        if (!DatosMundoValidos(DatosMundo)) DatosMundo.Zona.clear();
        return true;
    } catch (const EValorNoValido& e) {
        MuestraMensaje(TextoDe(e.tipo));
        return false;
    }
}

namespace {
// A whole number as the box shows it; anything else in its shortest exact form, so that the
// next computation rejects it instead of rounding it silently.
std::string TextoDimension(double x) {
    if (std::isfinite(x) && x == std::trunc(x) && std::fabs(x) < 1e15) {
        return std::to_string(static_cast<long long>(x));
    }
    if (!std::isfinite(x)) return std::isnan(x) ? "nan" : (x < 0 ? "-inf" : "inf");
    char buf[64];
    auto [fin, ec] = std::to_chars(buf, buf + sizeof buf, x);
    return ec == std::errc() ? std::string(buf, fin) : std::string("?");
}

// Controls keep their value inside their range, as the spin boxes and sliders do.
int EnRango(std::int64_t v, int minimo, int maximo) {
    return static_cast<int>(std::clamp<std::int64_t>(v, minimo, maximo));
}
}  // namespace

void CopiaDatosAParametros(TParametrosReloj& p) {
    p.EdAutor = LeeCadena(Datos.Autor);
    p.EdLugar = LeeCadena(Datos.Lugar);
    p.EdComentario = LeeCadena(Datos.Comentario);
    p.EdFecha = LeeCadena(Datos.Fecha);
    p.EdLongitudUni = LeeCadena(Datos.LongitudUni);
    p.EdLongitudDec = LeeCadena(Datos.LongitudDec);
    p.EdLatitudUni = LeeCadena(Datos.LatitudUni);
    p.EdLatitudDec = LeeCadena(Datos.LatitudDec);
    p.EdDeclinacionUni = LeeCadena(Datos.DeclinacionUni);
    p.EdDeclinacionDec = LeeCadena(Datos.DeclinacionDec);
    p.EdAltura = TextoDimension(Datos.Altura);
    p.EdAnchura = TextoDimension(Datos.Anchura);
    p.EdPrecision2 = EnRango(10 - std::int64_t{Datos.Precision}, 7, 9);
    p.EdSeparaciones2 = EnRango(Datos.Separaciones, 0, 4);
    p.EdMes = EnRango(Datos.SeparacionMes, 0, 4);
    p.EdHoraInicio = EnRango(std::int64_t{Datos.HoraInicio} + 12, 4, 12);
    p.EdHoraFinal = EnRango(Datos.HoraFinal, 0, 9);
    p.E = Datos.LongitudEste != 0;
    p.W = !p.E;
    p.ED = Datos.DeclinacionEste != 0;
    p.WD = !p.ED;
    p.CheckHiperbolas = Datos.Hiperbolas != 0;
    p.Veranootono2 = Datos.VeranoOtono != 0;
    p.Inviernoprimavera2 = Datos.InviernoPrimavera != 0;
    p.CheckLineasCompletas = Datos.LineasCompletas != 0;
    p.S = DatosMundo.Sur;
    p.N = !p.S;
    p.EdMeridiano = DatosMundo.Meridiano;
    p.EdAdelantoInvierno = DatosMundo.AdelantoInviernoMin;
    p.EdAdelantoVerano = DatosMundo.AdelantoVeranoMin;
    p.CheckSolPreciso = DatosMundo.SolPreciso;
    p.EdAnio = DatosMundo.Anio;
    p.CheckDobleEscala = DatosMundo.DobleEscala;
    p.EdZona = DatosMundo.Zona;
    p.EdEstilar.clear();
    p.EdSubestilar.clear();
    p.EdGnomon.clear();
}
