// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/Calculo.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <vector>

#include "data/Analematico.h"
#include "data/Formato.h"
#include "data/Geometria.h"
#include "data/Husos.h"
#include "formulas/plano_general.h"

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

bool LeeDecimalesAntiguos(const std::string& texto, double& fraccion) {
    int d = 0;
    if (!LeeEntero(texto, d)) return false;
    fraccion = ParteDecimal(std::fabs(static_cast<double>(d)));
    return true;
}

bool LeeDecimales(const std::string& texto, double& fraccion) {
    if (!LeeDecimalesAntiguos(texto, fraccion)) return false;
    std::size_t i = 0;
    while (i < texto.size() && texto[i] == ' ') ++i;
    if (i < texto.size() && (texto[i] == '+' || texto[i] == '-')) ++i;
    // A hexadecimal number has no digits to read as typed: its value's, as before.
    if (texto.find_first_not_of("0123456789", i) != std::string::npos) return true;
    // The value over ten to the digits typed, as the value over ten to its own digits was
    // read before: the same number where no zero leads.
    double valor = 0.0, k = 1.0;
    for (std::size_t j = i; j < texto.size(); ++j) {
        valor = 10.0 * valor + (texto[j] - '0');
        k = 10.0 * k;
    }
    const double f = valor / k;
    fraccion = f;
    return true;
}

std::vector<TDecimalesCambiados> DecimalesCambiados(const TDiseno& d) {
    std::vector<TDecimalesCambiados> v;
    const TDatosReloj& r = d.reloj;
    if (r.Latitud == 0.0) return v;  // never computed: nothing was read the old way
    // A field counts when the record holds what the old reading gave: saved with the new one,
    // it holds that, and says nothing.
    const auto mira = [&v](const char* campo, const std::string& uni, const std::string& dec, double guardado) {
        int u = 0;
        double antes = 0.0, ahora = 0.0;
        if (!LeeEntero(uni, u) || !LeeDecimalesAntiguos(dec, antes) || !LeeDecimales(dec, ahora)) return;
        const double g = std::fabs(static_cast<double>(u));
        if (antes == ahora || std::fabs(std::fabs(guardado) - (g + antes)) > 1e-9) return;
        v.push_back({campo, dec, g + antes, g + ahora});
    };
    const double latitud = r.Latitud, longitud = r.Longitud, declinacion = r.Declinacion;
    mira("Latitud", LeeCadena(r.LatitudUni), LeeCadena(r.LatitudDec), RadAGrados(latitud));
    mira("Longitud", LeeCadena(r.LongitudUni), LeeCadena(r.LongitudDec), longitud);
    mira("Declinacion", LeeCadena(r.DeclinacionUni), LeeCadena(r.DeclinacionDec), RadAGrados(declinacion));
    return v;
}

std::string AvisoDecimales(const std::vector<TDecimalesCambiados>& cambios) {
    if (cambios.empty()) return {};
    std::string t =
        "Los decimales se leen ahora tal como se escriben (\"05\" es 0,05): este diseño se lee distinto que "
        "cuando se guardó. Se toma la lectura nueva; el fichero no cambia mientras no se guarde.";
    for (const TDecimalesCambiados& c : cambios) {
        // each value with the digits it was read with
        const auto cifras = [](double v) {
            char b[48];
            for (int d = 1; d < 12; ++d) {
                std::snprintf(b, sizeof b, "%.*f", d, v);
                if (std::strtod(b, nullptr) == v) break;
            }
            return std::string(b);
        };
        const char* nombre = c.campo == "Latitud" ? "Latitud" : c.campo == "Longitud" ? "Longitud" : "Declinación";
        // appended piece by piece: the release build's string concatenation trips a false
        // -Wrestrict of GCC 12
        t.append("\n").append(nombre).append(": decimales \"").append(c.decimales).append("\", antes ");
        t.append(cifras(c.antes)).append("°, ahora ").append(cifras(c.ahora)).append("°");
    }
    return t;
}

namespace {
using TError = ECampoRechazado;

struct EValorNoValido {
    TError tipo;
    const char* mensaje = nullptr;  // another message than the field's own
};

const char* TextoDe(TError e) {
    switch (e) {
        case TError::Latitud: return Mensaje::Latitud;
        case TError::Longitud: return Mensaje::Longitud;
        case TError::Meridiano: return Mensaje::LongitudMeridiano;
        case TError::Declinacion: return Mensaje::Declinacion;
        case TError::DeclinacionPlano: return Mensaje::DeclinacionPlano;
        case TError::Inclinacion: return Mensaje::Inclinacion;
        case TError::SinSol: return Mensaje::SinSolPlano;
        case TError::Altura: return Mensaje::Altura;
        case TError::Anchura: return Mensaje::Anchura;
        case TError::Dimension: return Mensaje::Dimension;
        case TError::Fechas: return Mensaje::Fechas;
        case TError::Generico: break;
    }
    return Mensaje::Generico;
}

// |u| and the decimals as typed, of a whole-degrees box and its decimals box.
double LeeAngulo(const std::string& uni, const std::string& dec, TError error) {
    int u = 0;
    double f = 0.0;
    if (!LeeEntero(uni, u)) throw EValorNoValido{error};
    if (!LeeDecimales(dec, f)) throw EValorNoValido{error};
    return std::fabs(static_cast<double>(u)) + f;
}

std::int32_t Satura(std::int64_t v) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        v, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

// Degrees with decimals: optional blanks and sign, digits, "." or "," and digits; the whole text.
bool LeeDecimal(const std::string& texto, double& valor) {
    std::size_t i = 0;
    while (i < texto.size() && texto[i] == ' ') ++i;
    bool negativo = false;
    if (i < texto.size() && (texto[i] == '+' || texto[i] == '-')) negativo = texto[i++] == '-';
    double v = 0.0, escala = 1.0;
    int digitos = 0;
    bool coma = false;
    for (; i < texto.size(); ++i) {
        const char ch = texto[i];
        if (ch >= '0' && ch <= '9') {
            if (digitos >= 12) return false;
            ++digitos;
            if (coma) {
                escala /= 10.0;
                v += (ch - '0') * escala;
            } else {
                v = v * 10.0 + (ch - '0');
            }
        } else if ((ch == '.' || ch == ',') && !coma) {
            coma = true;
        } else {
            return false;
        }
    }
    if (digitos == 0) return false;
    valor = negativo ? -v : v;
    return true;
}

// Where the original computation relied on a floating-point error, fail explicitly.
void ExigeFinito(double x) {
    if (!std::isfinite(x)) throw EValorNoValido{TError::Generico};
}

// A workshop size in mm to the hundredth, brought into lo..hi as its box does; 0, or anything
// below half of lo, is the size's default.
double TamanoTaller(double mm, double lo, double hi) {
    if (!std::isfinite(mm) || mm < lo / 2.0 || std::nearbyint(mm * 100.0) == 0.0) return 0.0;
    return std::nearbyint(std::clamp(mm, lo, hi) * 100.0) / 100.0;
}
}  // namespace

TCalculo CalculaDiseno(const TParametrosReloj& p, const TDiseno& base) {
    TCalculo r;
    r.diseno = base;
    r.diseno.unaHoraMas = p.UnaHoraMas;
    r.estilar = p.EdEstilar;
    r.subestilar = p.EdSubestilar;
    r.gnomon = p.EdGnomon;
    TDatosReloj& registro = r.diseno.reloj;
    TDatosMundo& mundo = r.diseno.mundo;
    double& correccion = r.diseno.correccion;
    try {
        double latitud = LeeAngulo(p.EdLatitudUni, p.EdLatitudDec, TError::Latitud);
        if (latitud > 80.0) throw EValorNoValido{TError::Latitud};
        const bool analematico = p.EdTipo == TipoReloj::Analematico;
        if (analematico && latitud < Analematico::LatitudMinima)
            throw EValorNoValido{TError::Latitud, Mensaje::LatitudAnalematico};
        latitud = GradosARad(latitud);
        // 0 in the record means a design never computed.
        if (latitud == 0.0) latitud = 1e-8;

        correccion = LeeAngulo(p.EdLongitudUni, p.EdLongitudDec, TError::Longitud);
        const double meridiano = MeridianoEnCentesimas(std::isfinite(p.EdMeridiano)
                                                           ? std::clamp(p.EdMeridiano, double{RangoMundo::MeridianoMin},
                                                                        double{RangoMundo::MeridianoMax})
                                                           : 0.0);
        if (correccion > 180.0) throw EValorNoValido{TError::Longitud};
        const double longitud = p.W ? -correccion : correccion;
        // At the meridian 0 this is the longitude itself, to the last bit.
        const double desdeMeridiano = DiferenciaDeLongitud(longitud, meridiano);
        if (p.EdZona.empty() && std::fabs(desdeMeridiano) > 15.0) throw EValorNoValido{TError::Meridiano};
        correccion = desdeMeridiano;
        registro.LongitudEste = p.W ? 0 : 1;

        double declinacion = LeeAngulo(p.EdDeclinacionUni, p.EdDeclinacionDec, TError::Declinacion);
        // Past 88 degrees, or below 23.45 of latitude, the general plane takes the design.
        if (declinacion > 180.0) throw EValorNoValido{TError::DeclinacionPlano};
        double inclinacion = 0.0;
        const bool inclinacionLeida = LeeDecimal(p.EdInclinacion, inclinacion);
        inclinacion = std::nearbyint(inclinacion * 100.0) / 100.0;
        if (!inclinacionLeida || inclinacion < RangoMundo::InclinacionMin || inclinacion > RangoMundo::InclinacionMax)
            throw EValorNoValido{TError::Inclinacion};
        if (inclinacion == 0.0) inclinacion = 0.0;  // no negative zero in the design
        const bool general = EsPlanoGeneral(latitud, GradosARad(declinacion), inclinacion);
        declinacion = GradosARad(declinacion);
        if (declinacion == 0.0) declinacion = 1e-8;
        if (p.WD) {
            declinacion = -declinacion;
            registro.DeclinacionEste = 0;
        } else {
            registro.DeclinacionEste = 1;
        }

        int alturaEntera = 0, anchuraEntera = 0;
        if (!LeeEntero(p.EdAltura, alturaEntera)) throw EValorNoValido{TError::Altura};
        if (!LeeEntero(p.EdAnchura, anchuraEntera)) throw EValorNoValido{TError::Anchura};
        const double h = alturaEntera;
        const double w = anchuraEntera;

        // A size below zero draws nothing (and passes the ratio checks when both are): refused
        // as a zero one is.
        if (w < 0.0 || h < 0.0) throw EValorNoValido{TError::Generico};
        if (w == 0.0) throw EValorNoValido{TError::Generico};
        if (h / w > 10.0) throw EValorNoValido{TError::Dimension};
        if (h == 0.0) throw EValorNoValido{TError::Generico};
        if (w / h > 10.0) throw EValorNoValido{TError::Dimension};

        double estilar = 0.0, subestilar = 0.0, gnomon = 0.0;
        bool paralelo = false;
        if (analematico) {
            // Worked out below, once the record holds the place, the frame and the hours.
        } else if (general) {
            const TEjesPlano ejes = EjesPlano({latitud, declinacion, GradosARad(inclinacion)});
            const TDisposicionPlano d = DisponPlano(ejes, latitud, std::fabs(w), std::fabs(h),
                                                    Satura(std::int64_t{p.EdHoraInicio} - 12), p.EdHoraFinal);
            if (!d.valida) throw EValorNoValido{TError::SinSol};
            estilar = RadAGrados(ejes.estilar);
            // On a horizontal dial the substyle is the noon line itself, whichever way the
            // declination turns the dial in its frame.
            subestilar = inclinacion == 90.0 ? 0.0 : RadAGrados(ejes.subestilar);
            gnomon = LongitudEstilo(ejes, d.altura);
            paralelo = ejes.paralelo;
        } else {
            estilar = RadAGrados(CalculaEstilar(latitud, declinacion));
            subestilar = RadAGrados(CalculaSubestilar(latitud, declinacion));
            // At exactly 23.45 degrees the gnomon formula divides by zero.
            const double t = Tangente(latitud - GradosARad(23.45));
            if (t == 0.0) throw EValorNoValido{TError::Generico};
            const double denominador = std::sin(latitud) + std::cos(latitud) / t;
            if (denominador == 0.0) throw EValorNoValido{TError::Generico};
            gnomon = CalculaGnomon(h, latitud);
        }
        ExigeFinito(estilar);
        ExigeFinito(subestilar);
        ExigeFinito(gnomon);
        std::vector<TFechaPropia> fechas;
        if (!LeeFechasPropias(p.EdFechas, fechas)) throw EValorNoValido{TError::Fechas};

        PonCadena(registro.Autor, p.EdAutor);
        PonCadena(registro.Lugar, p.EdLugar);
        PonCadena(registro.Comentario, p.EdComentario);
        PonCadena(registro.Fecha, p.EdFecha);
        registro.Altura = h;
        registro.Anchura = w;
        registro.Longitud = longitud;
        registro.Latitud = latitud;
        registro.Declinacion = declinacion;
        registro.AnguloEstilar = GradosARad(estilar);
        registro.AnguloSubestilar = GradosARad(subestilar);
        registro.LongitudGnomon = gnomon;
        registro.HoraInicio = Satura(std::int64_t{p.EdHoraInicio} - 12);
        registro.HoraFinal = p.EdHoraFinal;
        PonCadena(registro.LatitudUni, p.EdLatitudUni);
        PonCadena(registro.LatitudDec, p.EdLatitudDec);
        PonCadena(registro.LongitudUni, p.EdLongitudUni);
        PonCadena(registro.LongitudDec, p.EdLongitudDec);
        PonCadena(registro.DeclinacionUni, p.EdDeclinacionUni);
        PonCadena(registro.DeclinacionDec, p.EdDeclinacionDec);
        registro.Precision = Satura(10 - std::int64_t{p.EdPrecision2});
        registro.Separaciones = p.EdSeparaciones2;
        registro.Hiperbolas = p.CheckHiperbolas ? 1 : 0;
        registro.SeparacionMes = p.EdMes;
        registro.VeranoOtono = p.Veranootono2 ? 1 : 0;
        registro.InviernoPrimavera = p.Inviernoprimavera2 ? 1 : 0;
        registro.LineasCompletas = p.CheckLineasCompletas ? 1 : 0;
        mundo.Sur = p.S && !p.N;
        mundo.Meridiano = meridiano;
        mundo.AdelantoInviernoMin =
            std::clamp(p.EdAdelantoInvierno, RangoMundo::AdelantoMinMin, RangoMundo::AdelantoMinMax);
        mundo.AdelantoVeranoMin = std::clamp(p.EdAdelantoVerano, RangoMundo::AdelantoMinMin, RangoMundo::AdelantoMinMax);
        mundo.SolPreciso = p.CheckSolPreciso;
        mundo.Anio = p.EdAnio == 0 ? 0 : std::clamp(p.EdAnio, RangoMundo::AnioMin, RangoMundo::AnioMax);
        mundo.DobleEscala = p.CheckDobleEscala;
        mundo.Zona = p.EdZona;
        mundo.Rotulos = p.CheckRotulos;
        mundo.Inclinacion = inclinacion;
        mundo.Tipo = analematico ? TipoReloj::Analematico : TipoReloj::Polar;
        mundo.CorreccionLongitud = p.CheckCorreccionLongitud;
        mundo.Mediodia = p.CheckMediodia;
        mundo.Italicas = p.CheckItalicas;
        mundo.Babilonicas = p.CheckBabilonicas;
        mundo.Temporarias = p.CheckTemporarias;
        mundo.Fechas = fechas;
        mundo.AlturaTexto = TamanoTaller(p.EdAlturaTexto, RangoMundo::AlturaTextoMin, RangoMundo::AlturaTextoMax);
        mundo.Contornos = p.CheckContornos;
        mundo.Grosor = TamanoTaller(p.EdGrosor, 0.0, RangoMundo::GrosorMax);
        mundo.GrosorPlaca = TamanoTaller(p.EdGrosorPlaca, RangoMundo::GrosorPlacaMin, RangoMundo::GrosorPlacaMax);
        if (!DatosMundoValidos(mundo)) mundo.Zona.clear();
        if (analematico) {
            // A rod casts one shadow line: there is no style plate whose two edges split the face.
            if (mundo.Grosor > 0.0) throw EValorNoValido{TError::Generico, Mensaje::GrosorAnalematico};
            const TAnalematico a = GeometriaAnalematica(registro, mundo, correccion, p.UnaHoraMas);
            estilar = a.M;
            subestilar = a.m;
            gnomon = a.altura;
            ExigeFinito(estilar);
            ExigeFinito(subestilar);
            ExigeFinito(gnomon);
            if (!(estilar > 0.0)) throw EValorNoValido{TError::Generico};
            registro.AnguloEstilar = 0.0;
            registro.AnguloSubestilar = 0.0;
            registro.LongitudGnomon = gnomon;
        }
        r.estilar = FormateaFijo(estilar, 4, 10);
        r.subestilar = FormateaFijo(subestilar, 4, 10);
        r.gnomon = FormateaFijo(gnomon, 4, 10);
        r.estiloParalelo = paralelo;
        r.planoHorizontal = !analematico && inclinacion == 90.0;
        r.analematico = analematico;
        r.aceptado = true;
    } catch (const EValorNoValido& e) {
        r.rechazo = TRechazo{e.tipo, e.mensaje ? e.mensaje : TextoDe(e.tipo)};
    }
    return r;
}

bool LeeLugar(const TParametrosReloj& p, double& latitud, double& longitud) {
    try {
        const double la = LeeAngulo(p.EdLatitudUni, p.EdLatitudDec, TError::Latitud);
        const double lo = LeeAngulo(p.EdLongitudUni, p.EdLongitudDec, TError::Longitud);
        latitud = p.S ? -la : la;
        longitud = p.W ? -lo : lo;
        return true;
    } catch (const EValorNoValido&) {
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

// Degrees as the inclination box shows them: "0", "30", "-20.5", "12.25".
std::string TextoInclinacion(double x) {
    if (!std::isfinite(x)) return "0";
    std::string t = FormateaFijo(x, 2, 1);
    while (t.find('.') != std::string::npos && (t.back() == '0' || t.back() == '.')) {
        const bool punto = t.back() == '.';
        t.pop_back();
        if (punto) break;
    }
    return t == "-0" ? "0" : t;
}

// Controls keep their value inside their range, as the spin boxes and sliders do.
int EnRango(std::int64_t v, int minimo, int maximo) {
    return static_cast<int>(std::clamp<std::int64_t>(v, minimo, maximo));
}
}  // namespace

void CopiaDisenoAParametros(const TDiseno& d, TParametrosReloj& p) {
    p.EdAutor = LeeCadena(d.reloj.Autor);
    p.EdLugar = LeeCadena(d.reloj.Lugar);
    p.EdComentario = LeeCadena(d.reloj.Comentario);
    p.EdFecha = LeeCadena(d.reloj.Fecha);
    p.EdLongitudUni = LeeCadena(d.reloj.LongitudUni);
    p.EdLongitudDec = LeeCadena(d.reloj.LongitudDec);
    p.EdLatitudUni = LeeCadena(d.reloj.LatitudUni);
    p.EdLatitudDec = LeeCadena(d.reloj.LatitudDec);
    p.EdDeclinacionUni = LeeCadena(d.reloj.DeclinacionUni);
    p.EdDeclinacionDec = LeeCadena(d.reloj.DeclinacionDec);
    p.EdAltura = TextoDimension(d.reloj.Altura);
    p.EdAnchura = TextoDimension(d.reloj.Anchura);
    p.EdPrecision2 = EnRango(10 - std::int64_t{d.reloj.Precision}, 7, 9);
    p.EdSeparaciones2 = EnRango(d.reloj.Separaciones, 0, 4);
    p.EdMes = EnRango(d.reloj.SeparacionMes, 0, 4);
    p.EdHoraInicio = EnRango(std::int64_t{d.reloj.HoraInicio} + 12, 4, 12);
    p.EdHoraFinal = EnRango(d.reloj.HoraFinal, 0, 9);
    p.E = d.reloj.LongitudEste != 0;
    p.W = !p.E;
    p.ED = d.reloj.DeclinacionEste != 0;
    p.WD = !p.ED;
    p.CheckHiperbolas = d.reloj.Hiperbolas != 0;
    p.Veranootono2 = d.reloj.VeranoOtono != 0;
    p.Inviernoprimavera2 = d.reloj.InviernoPrimavera != 0;
    p.CheckLineasCompletas = d.reloj.LineasCompletas != 0;
    p.S = d.mundo.Sur;
    p.CheckRotulos = d.mundo.Rotulos;
    p.N = !p.S;
    p.EdMeridiano = d.mundo.Meridiano;
    p.EdAdelantoInvierno = d.mundo.AdelantoInviernoMin;
    p.EdAdelantoVerano = d.mundo.AdelantoVeranoMin;
    p.CheckSolPreciso = d.mundo.SolPreciso;
    p.EdAnio = d.mundo.Anio;
    p.CheckDobleEscala = d.mundo.DobleEscala;
    p.EdZona = d.mundo.Zona;
    p.EdInclinacion = TextoInclinacion(d.mundo.Inclinacion);
    p.EdTipo = d.mundo.Tipo;
    p.CheckCorreccionLongitud = d.mundo.CorreccionLongitud;
    p.CheckMediodia = d.mundo.Mediodia;
    p.CheckItalicas = d.mundo.Italicas;
    p.CheckBabilonicas = d.mundo.Babilonicas;
    p.CheckTemporarias = d.mundo.Temporarias;
    p.EdFechas = TextoFechasPropias(d.mundo.Fechas);
    p.EdAlturaTexto = d.mundo.AlturaTexto;
    p.CheckContornos = d.mundo.Contornos;
    p.EdGrosor = d.mundo.Grosor;
    p.EdGrosorPlaca = d.mundo.GrosorPlaca;
    p.EdEstilar.clear();
    p.EdSubestilar.clear();
    p.EdGnomon.clear();
}
