// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/Orden.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <new>
#include <sys/stat.h>
#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "data/Calculo.h"
#include "data/Diseno.h"
#include "data/FicheroSol.h"
#include "data/Mensajes.h"
#include "toolcalc/Zonas.h"
#include "data/SombraGnomon.h"
#include "drawing/Dibujo.h"
#include "drawing/PaginaPdf.h"
#include "drawing/DXFTallerFichero.h"
#include "drawing/PlantillaEstiloFichero.h"
#include "drawing/PlantillaFichero.h"
#include "drawing/SombraDibujo.h"
#include "cli/Salida.h"
#include "toolcalc/DeclinacionPared.h"
#include "Version.h"

namespace {

constexpr int SalidaRechazo = 1;
constexpr int SalidaAbre = 2;
constexpr int SalidaEscritura = 3;
constexpr int SalidaUso = 64;

const char* Uso =
    "Usage: orvanto-cli [--abre FILE.sol] [CAMPO=VALOR ...] [--lienzo ANCHOxALTO]\n"
    "                   [--ppp N] [--png FILE] [--pdf FILE] [--dxf FILE] [--plantilla FILE.pdf]\n"
    "                   [--svg FILE.svg] [--cad FILE.dxf] [--estilo FILE.pdf|FILE.svg]\n"
    "                   [--sombra YYYY-MM-DDTHH:MM] [--guarda FILE.sol]\n"
    "       orvanto-cli --pared OBSERVACIONES.csv\n"
    "       orvanto-cli --help | --version\n"
    "\n"
    "Computes a vertical sundial from the parameter window's fields (named after their\n"
    "controls, e.g. EdLatitudUni=40 WD=1 EdMes=4) and prints the stylar angle, the\n"
    "substylar angle and the gnomon length. The outputs run in the order given.\n"
    "S=1 designs a southern dial (the wall faces north). EdZona=Australia/Sydney fills\n"
    "EdMeridiano, EdAdelantoInvierno and EdAdelantoVerano from the zone, as the window's\n"
    "zone picker does; a field set after it replaces its value.\n"
    "EdInclinacion=30 tilts the plane (degrees, decimals allowed): 0 a vertical wall, positive\n"
    "reclines the face up to 90 (a horizontal dial), negative inclines it forward down to -60.\n"
    "With it, walls declining up to 180 and latitudes from 0 to 80 are drawn too.\n"
    "--ppp N prints the --pdf page at N dots per inch (default 300).\n"
    "--plantilla and --svg write the dial at its real size: A4 sheets to glue together,\n"
    "or one SVG drawing in millimetres.\n"
    "--cad writes the workshop DXF: the dial at its real size in millimetres (AutoCAD 2000\n"
    "format), origin at the frame's bottom-left corner, y upwards, one layer per kind of\n"
    "line (MARCO, HORAS, FRACCIONES, FECHAS, TIEMPO_MEDIO, NUMEROS, ROTULOS, ESTILO), the\n"
    "style the parameter window gives. --dxf keeps the frame units of the last drawing.\n"
    "--estilo writes the style's cut template at real size: the triangle of style, substyle\n"
    "and support with the stylar angle, the lengths in mm, where the support's foot stands on\n"
    "the dial and a 10 cm ruler; A4 sheets (PDF) or one SVG drawing, chosen by the name's\n"
    "ending (.svg, otherwise PDF).\n"
    "CheckRotulos=1 labels the date lines (\"21 jun\") on every drawing; the --cad file\n"
    "always has them, on its ROTULOS layer.\n"
    "EdMeridiano takes decimals (82.5, -52.5); EdAdelantoInvierno and EdAdelantoVerano take\n"
    "hours or hours:minutes ahead of the meridian's mean time (1, 0, +5:30, -3:30, +0:30).\n"
    "CheckSolPreciso=1 draws the date lines and mean-time curves for the real sun of the\n"
    "year EdAnio (0, the default, is the mean of the leap cycle 2024-2027; or 1000 to 3000).\n"
    "CheckDobleEscala=1 numbers each hour line in winter and summer legal time.\n"
    "--sombra takes a legal time as the dial numbers it and prints, after the outputs, where\n"
    "the real sun casts the style tip's shadow. With a zone (EdZona, or a design saved with\n"
    "one) the legal time follows the zone's own calendar of summer time: a time the clocks\n"
    "skip is refused (exit status 1), a repeated one takes the first and says so. Without a\n"
    "zone it is the meridian's mean time plus the winter hours ahead with UnaHoraMas=1, the\n"
    "summer ones otherwise (universal time plus one or two hours by default). It prints\n"
    "\"sombra X Y\" in frame units of the run's last drawing (a screen\n"
    "drawing of --lienzo size when there was none), or \"sin sol\" when the sun is below the\n"
    "horizon or behind the wall (not printed when an output goes to standard output). Every\n"
    "--png picture then shows the shadow too.\n"
    "--pared reads shadow observations (header fecha,hora,zona,latitud,longitud,mu) and\n"
    "prints the wall's declination of each one, then their mean, spread and count.\n"
    "\n"
    "--lienzo is the --png bitmap (default 1280x800), 1 to 20000 pixels each way. It takes\n"
    "about 5 bytes a pixel (1.9 GB at 20000x20000); a canvas larger than the memory free\n"
    "is refused before it is made (exit status 3).\n"
    "A file name \"-\" writes that output to standard output, whole; the three results are\n"
    "then not printed. A pipe or a device named as a file gets the whole stream.\n";

struct TError {
    int estado;
    std::string texto;
};

using TAsigna = std::function<void(TParametrosReloj&, const std::string&)>;

int LeeEnteroCampo(const std::string& campo, const std::string& valor) {
    int v = 0;
    if (!LeeEntero(valor, v))
        throw TError{SalidaUso, "Malformed value for " + campo + ": \"" + valor + "\" (a whole number)"};
    return v;
}

bool LeeBooleano(const std::string& campo, const std::string& valor) {
    if (valor == "1") return true;
    if (valor == "0") return false;
    throw TError{SalidaUso, "Malformed value for " + campo + ": \"" + valor + "\" (0 or 1)"};
}

const std::map<std::string, TAsigna>& Campos() {
    static const std::map<std::string, TAsigna> campos = [] {
        std::map<std::string, TAsigna> m;
        auto texto = [&m](const char* nombre, std::string TParametrosReloj::*campo) {
            m[nombre] = [campo](TParametrosReloj& p, const std::string& v) { p.*campo = v; };
        };
        auto casilla = [&m](const char* nombre, bool TParametrosReloj::*campo) {
            std::string n = nombre;
            m[nombre] = [campo, n](TParametrosReloj& p, const std::string& v) { p.*campo = LeeBooleano(n, v); };
        };
        // Checking one radio unchecks its partner; unchecking it checks the partner.
        auto radio = [&m](const char* nombre, bool TParametrosReloj::*campo, bool TParametrosReloj::*pareja) {
            std::string n = nombre;
            m[nombre] = [campo, pareja, n](TParametrosReloj& p, const std::string& v) {
                const bool b = LeeBooleano(n, v);
                p.*campo = b;
                p.*pareja = !b;
            };
        };
        // Sliders and spin boxes bring a value into their range.
        auto rango = [&m](const char* nombre, int TParametrosReloj::*campo, int minimo, int maximo) {
            std::string n = nombre;
            m[nombre] = [campo, minimo, maximo, n](TParametrosReloj& p, const std::string& v) {
                int x = LeeEnteroCampo(n, v);
                p.*campo = x < minimo ? minimo : (x > maximo ? maximo : x);
            };
        };
        texto("EdLatitudUni", &TParametrosReloj::EdLatitudUni);
        texto("EdLatitudDec", &TParametrosReloj::EdLatitudDec);
        texto("EdLongitudUni", &TParametrosReloj::EdLongitudUni);
        texto("EdLongitudDec", &TParametrosReloj::EdLongitudDec);
        texto("EdDeclinacionUni", &TParametrosReloj::EdDeclinacionUni);
        texto("EdDeclinacionDec", &TParametrosReloj::EdDeclinacionDec);
        texto("EdInclinacion", &TParametrosReloj::EdInclinacion);
        texto("EdAltura", &TParametrosReloj::EdAltura);
        texto("EdAnchura", &TParametrosReloj::EdAnchura);
        texto("EdLugar", &TParametrosReloj::EdLugar);
        texto("EdFecha", &TParametrosReloj::EdFecha);
        texto("EdAutor", &TParametrosReloj::EdAutor);
        texto("EdComentario", &TParametrosReloj::EdComentario);
        radio("N", &TParametrosReloj::N, &TParametrosReloj::S);
        radio("S", &TParametrosReloj::S, &TParametrosReloj::N);
        radio("E", &TParametrosReloj::E, &TParametrosReloj::W);
        radio("W", &TParametrosReloj::W, &TParametrosReloj::E);
        radio("ED", &TParametrosReloj::ED, &TParametrosReloj::WD);
        radio("WD", &TParametrosReloj::WD, &TParametrosReloj::ED);
        radio("UnaHoraMas", &TParametrosReloj::UnaHoraMas, &TParametrosReloj::DosHorasMas);
        radio("DosHorasMas", &TParametrosReloj::DosHorasMas, &TParametrosReloj::UnaHoraMas);
        casilla("Inviernoprimavera2", &TParametrosReloj::Inviernoprimavera2);
        casilla("Veranootono2", &TParametrosReloj::Veranootono2);
        casilla("CheckHiperbolas", &TParametrosReloj::CheckHiperbolas);
        casilla("CheckRotulos", &TParametrosReloj::CheckRotulos);
        casilla("CheckLineasCompletas", &TParametrosReloj::CheckLineasCompletas);
        rango("EdMes", &TParametrosReloj::EdMes, 0, 4);
        rango("EdPrecision2", &TParametrosReloj::EdPrecision2, 7, 9);
        rango("EdSeparaciones2", &TParametrosReloj::EdSeparaciones2, 0, 4);
        rango("EdHoraInicio", &TParametrosReloj::EdHoraInicio, 4, 12);
        rango("EdHoraFinal", &TParametrosReloj::EdHoraFinal, 0, 9);
        // Decimals with "." to the hundredth, brought into -180..180 as the box does.
        m["EdMeridiano"] = [](TParametrosReloj& p, const std::string& v) {
            double x = 0.0;
            const char* fin = v.data() + v.size();
            const auto [ptr, ec] = std::from_chars(v.data() + (!v.empty() && v[0] == '+'), fin, x);
            if (v.empty() || ec != std::errc() || ptr != fin || !std::isfinite(x))
                throw TError{SalidaUso, "Malformed value for EdMeridiano: \"" + v + "\" (degrees, e.g. 82.5 or -52.5)"};
            p.EdMeridiano = std::nearbyint(std::clamp(x, -180.0, 180.0) * 100.0) / 100.0;
        };
        // Hours and minutes, "+5:30", "-3:30", "1", brought into -12:00..+14:00.
        auto adelanto = [&m](const char* nombre, int TParametrosReloj::*campo) {
            std::string n = nombre;
            m[nombre] = [campo, n](TParametrosReloj& p, const std::string& v) {
                int x = 0;
                if (!LeeAdelanto(v, x))
                    throw TError{SalidaUso, "Malformed value for " + n + ": \"" + v + "\" (hours or hours:minutes, e.g. +5:30)"};
                p.*campo = std::clamp(x, RangoMundo::AdelantoMinMin, RangoMundo::AdelantoMinMax);
            };
        };
        adelanto("EdAdelantoInvierno", &TParametrosReloj::EdAdelantoInvierno);
        adelanto("EdAdelantoVerano", &TParametrosReloj::EdAdelantoVerano);
        casilla("CheckSolPreciso", &TParametrosReloj::CheckSolPreciso);
        casilla("CheckDobleEscala", &TParametrosReloj::CheckDobleEscala);
        m["EdAnio"] = [](TParametrosReloj& p, const std::string& v) {
            const int x = LeeEnteroCampo("EdAnio", v);
            if (x != 0 && (x < RangoMundo::AnioMin || x > RangoMundo::AnioMax))
                throw TError{SalidaUso, "Malformed value for EdAnio: \"" + v + "\" (0, or a year 1000 to 3000)"};
            p.EdAnio = x;
        };
        // Choosing a zone fills the meridian and the hours ahead, as the zone picker does.
        m["EdZona"] = [](TParametrosReloj& p, const std::string& v) {
            if (!PonZona(p, v))
                throw TError{SalidaUso, "Malformed value for EdZona: \"" + v +
                                            "\" (a zone of the tz database, e.g. Australia/Sydney)"};
        };
        return m;
    }();
    return campos;
}

enum class TTipoSalida { Png, Pdf, Dxf, Plantilla, Svg, Cad, Estilo };

struct TSalida {
    TTipoSalida tipo;
    std::string ruta;
};

struct TOrden {
    std::string abre;
    std::vector<std::pair<std::string, std::string>> asignaciones;
    std::vector<TSalida> salidas;
    std::string guarda;
    bool haySombra = false;
    TInstanteLegal sombra;
    int ancho = 1280;
    int alto = 800;
    int ppp = 300;
};

void LeeLienzo(const std::string& v, TOrden& o) {
    const auto x = v.find('x');
    int a = 0, b = 0;
    if (x == std::string::npos || !LeeEntero(v.substr(0, x), a) || !LeeEntero(v.substr(x + 1), b) ||
        a < 1 || b < 1 || a > 20000 || b > 20000)
        throw TError{SalidaUso, "Malformed canvas size \"" + v + "\" (ANCHOxALTO, 1 to 20000 each)"};
    o.ancho = a;
    o.alto = b;
}

TOrden LeeOrden(const std::vector<std::string>& args) {
    TOrden o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto siguiente = [&]() -> const std::string& {
            if (i + 1 >= args.size()) throw TError{SalidaUso, "Missing file after " + a};
            // An unset variable in a script must not pass for "no file".
            if (args[i + 1].empty()) throw TError{SalidaUso, "Empty file name after " + a};
            return args[++i];
        };
        if (a == "--abre") {
            o.abre = siguiente();
        } else if (a == "--guarda") {
            o.guarda = siguiente();
        } else if (a == "--png") {
            o.salidas.push_back({TTipoSalida::Png, siguiente()});
        } else if (a == "--pdf") {
            o.salidas.push_back({TTipoSalida::Pdf, siguiente()});
        } else if (a == "--dxf") {
            o.salidas.push_back({TTipoSalida::Dxf, siguiente()});
        } else if (a == "--plantilla") {
            o.salidas.push_back({TTipoSalida::Plantilla, siguiente()});
        } else if (a == "--svg") {
            o.salidas.push_back({TTipoSalida::Svg, siguiente()});
        } else if (a == "--cad") {
            o.salidas.push_back({TTipoSalida::Cad, siguiente()});
        } else if (a == "--estilo") {
            o.salidas.push_back({TTipoSalida::Estilo, siguiente()});
        } else if (a == "--sombra") {
            if (i + 1 >= args.size()) throw TError{SalidaUso, "Missing time after --sombra"};
            const std::string& v = args[++i];
            if (!LeeInstanteLegal(v, o.sombra))
                throw TError{SalidaUso, "Malformed time \"" + v + "\" for --sombra (YYYY-MM-DDTHH:MM, a real date and time)"};
            o.haySombra = true;
        } else if (a == "--lienzo") {
            LeeLienzo(siguiente(), o);
        } else if (a == "--ppp") {
            if (i + 1 >= args.size()) throw TError{SalidaUso, "Missing dots per inch after --ppp"};
            const std::string& v = args[++i];
            if (!LeeEntero(v, o.ppp) || o.ppp < 72 || o.ppp > 9600)
                throw TError{SalidaUso, "Malformed dots per inch \"" + v + "\" (a whole number, 72 to 9600)"};
        } else if (a.rfind("--", 0) == 0) {
            throw TError{SalidaUso, "Unknown option " + a};
        } else {
            const auto igual = a.find('=');
            if (igual == std::string::npos) throw TError{SalidaUso, "Expected CAMPO=VALOR, got \"" + a + "\""};
            const std::string campo = a.substr(0, igual);
            if (!Campos().count(campo)) throw TError{SalidaUso, "Unknown field " + campo};
            o.asignaciones.emplace_back(campo, a.substr(igual + 1));
        }
    }
    return o;
}

// The reason a drawing stopped, as it reached the message function.
struct TRecogeMensajes {
    std::string ultimo;
    TFuncionMensaje previa;
    TRecogeMensajes() {
        previa = EstableceFuncionMensaje([this](const std::string& t) {
            ultimo = t;
            std::cerr << t << '\n';
        });
    }
    ~TRecogeMensajes() { EstableceFuncionMensaje(previa); }
};

void Escribe(const std::string& ruta, const std::string& bytes) {
    try {
        EscribeSalida(ruta, bytes);
    } catch (const EErrorES& e) {
        throw TError{SalidaEscritura, e.what()};
    }
}

void Dibuja(TDiseno& diseno, EDestino destino, const TDispositivos& d, const std::string& ruta) {
    TRecogeMensajes recoge;
    if (!DibujaReloj(diseno, destino, d))
        throw TError{SalidaEscritura, "Nothing written to \"" + ruta + "\": the dial could not be drawn"};
}

// The screen target on a bitmap of the run's canvas size.
QImage DibujaPantalla(const TOrden& o, TDiseno& diseno, const std::string& ruta) {
    // Refused before the bitmap is made, not by the system once it has run out.
    const std::uint64_t necesita = MemoriaLienzo(o.ancho, o.alto), hay = MemoriaDisponible();
    if (necesita > hay)
        throw TError{SalidaEscritura, "Nothing written to \"" + ruta + "\": a canvas of " + std::to_string(o.ancho) +
                                          "x" + std::to_string(o.alto) + " needs " + std::to_string(necesita >> 20) +
                                          " MB of memory, and " + std::to_string(hay >> 20) + " MB are free"};
    QImage imagen;
    TDispositivos d;
    d.anchoPantalla = o.ancho;
    d.altoPantalla = o.alto;
    d.imagen = &imagen;
    Dibuja(diseno, EDestino::Pantalla, d, ruta);
    return imagen;
}

// The tip's shadow of the run's instant on the frame the design holds now.
// The run's instant in universal time: through the zone's calendar when the design has one.
THoraUniversal HoraDeSombra(const TOrden& o, const TDiseno& diseno) {
    return HoraUniversal(diseno.mundo, diseno.unaHoraMas, o.sombra);
}

TSombraPunta SombraActual(const TOrden& o, const TDiseno& diseno) {
    const double segundos = HoraDeSombra(o, diseno).segundosUnix;
    return SombraEnInstante(diseno.reloj, GeometriaSombra(diseno.reloj, diseno.mundo), segundos, diseno.mundo.Sur);
}

std::string DibujaPng(const TOrden& o, TDiseno& diseno, const std::string& ruta) {
    QImage imagen = DibujaPantalla(o, diseno, ruta);
    if (o.haySombra && !imagen.isNull()) {
        QPainter pintor(&imagen);
        PintaSombra(pintor, MarcoSombra(diseno.reloj, diseno.mundo), SombraActual(o, diseno));
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (imagen.isNull() || !imagen.save(&buffer, "PNG"))
        throw TError{SalidaEscritura, "Cannot encode the picture for \"" + ruta + "\""};
    return bytes.toStdString();
}

std::string DibujaPdf(TDiseno& diseno, int ppp, const std::string& ruta) {
    QPrinter impresora(QPrinter::HighResolution);
    impresora.setOutputFormat(QPrinter::PdfFormat);
    impresora.setResolution(ppp);
    impresora.setPageSize(QPageSize(QPageSize::A4));
    impresora.setPageOrientation(QPageLayout::Portrait);
    impresora.setPageMargins(QMarginsF(0, 0, 0, 0));
    impresora.setFullPage(true);
    std::string bytes;
    try {
        TRecogeMensajes recoge;
        if (!ImprimePdfEnMemoria(impresora, [&] { return ImprimeReloj(impresora, diseno); }, ruta, bytes))
            throw TError{SalidaEscritura, "Nothing written to \"" + ruta + "\": the dial could not be drawn"};
    } catch (const EErrorES& e) {
        throw TError{SalidaEscritura, e.what()};
    }
    return bytes;
}

std::string DibujaDxf(const TOrden& o, TDiseno& diseno, bool hayDibujo, const std::string& ruta) {
    // The export reuses the frame of the last drawing: make one when there was none.
    if (!hayDibujo) DibujaPantalla(o, diseno, ruta);
    std::ostringstream texto;
    TDispositivos d;
    d.dxf = &texto;
    Dibuja(diseno, EDestino::DXF, d, ruta);
    return texto.str();
}

// The real-size face, as sheets or as one drawing. It leaves the frame of the last drawing as
// it was.
std::string DibujaPlantilla(const TDiseno& diseno, bool svg, const std::string& ruta) {
    std::string bytes;
    try {
        TRecogeMensajes recoge;
        if (!HazPlantilla(svg, diseno, bytes))
            throw TError{SalidaEscritura, "Nothing written to \"" + ruta + "\": the template could not be drawn"};
    } catch (const EErrorES& e) {
        throw TError{SalidaEscritura, std::string(e.what()) + "; nothing written to \"" + ruta + "\""};
    }
    return bytes;
}

// The workshop DXF; like the template, it leaves the frame of the last drawing as it was.
std::string DibujaCad(const TDiseno& diseno, const std::string& ruta) {
    std::string bytes;
    try {
        TRecogeMensajes recoge;
        if (!HazDXFTaller(diseno, bytes))
            throw TError{SalidaEscritura, "Nothing written to \"" + ruta + "\": the workshop DXF could not be drawn"};
    } catch (const EErrorES& e) {
        throw TError{SalidaEscritura, std::string(e.what()) + "; nothing written to \"" + ruta + "\""};
    }
    return bytes;
}

// The style's cut template; SVG for a name ending in .svg.
std::string DibujaEstilo(const TDiseno& diseno, const std::string& ruta) {
    std::string bytes;
    const bool svg = ruta.size() >= 4 && [&] {
        std::string fin = ruta.substr(ruta.size() - 4);
        for (char& ch : fin) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        return fin == ".svg";
    }();
    try {
        TRecogeMensajes recoge;
        if (!HazPlantillaEstilo(svg, diseno, bytes))
            throw TError{SalidaEscritura, "Nothing written to \"" + ruta + "\": the style template could not be drawn"};
    } catch (const EErrorES& e) {
        throw TError{SalidaEscritura, std::string(e.what()) + "; nothing written to \"" + ruta + "\""};
    }
    return bytes;
}

// A descriptor read as a stream that can go back to its start.
class TLectorDescriptor : public std::streambuf {
public:
    // The stream starts where the descriptor stands now.
    explicit TLectorDescriptor(int fd) : fd_(fd), inicio_(::lseek(fd, 0, SEEK_CUR)) {}
    bool fallo = false;

protected:
    int_type underflow() override {
        for (;;) {
            const ssize_t n = ::read(fd_, buf_, sizeof buf_);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) {
                fallo = fallo || n < 0;
                return traits_type::eof();
            }
            setg(buf_, buf_, buf_ + n);
            return traits_type::to_int_type(buf_[0]);
        }
    }
    pos_type seekpos(pos_type p, std::ios_base::openmode) override {
        if (p != 0 || inicio_ < 0 || ::lseek(fd_, inicio_, SEEK_SET) != inicio_) return pos_type(off_type(-1));
        setg(buf_, buf_, buf_);
        return p;
    }

private:
    int fd_;
    off_t inicio_;
    char buf_[65536];
};

// One line per observation, then the mean, the spread and the count of the accepted ones.
// The file is read twice and nothing kept: once to refuse a malformed one before anything is
// printed, once to compute. Standard input that cannot go back is copied to an unnamed file.
int EjecutaPared(const std::string& ruta) {
    const std::string falla = "Cannot read \"" + ruta + "\"";
    // "-" reads the observations from standard input.
    int fd = STDIN_FILENO;
    std::FILE* copia = nullptr;
    struct TCierra {
        int& fd;
        std::FILE*& copia;
        ~TCierra() {
            if (copia) std::fclose(copia);
            else if (fd != STDIN_FILENO) ::close(fd);
        }
    } cierra{fd, copia};
    if (ruta != "-") {
        fd = ::open(ruta.c_str(), O_RDONLY | O_CLOEXEC);
        struct stat e {};
        if (fd < 0 || ::fstat(fd, &e) != 0 || S_ISDIR(e.st_mode)) throw TError{SalidaAbre, falla};
    } else if (::lseek(fd, 0, SEEK_CUR) < 0) {
        copia = std::tmpfile();
        if (!copia) throw TError{SalidaAbre, falla + ": no room for a copy of it"};
        char buf[65536];
        for (;;) {
            const ssize_t n = ::read(STDIN_FILENO, buf, sizeof buf);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) throw TError{SalidaAbre, falla};
            if (n == 0) break;
            if (std::fwrite(buf, 1, static_cast<std::size_t>(n), copia) != static_cast<std::size_t>(n))
                throw TError{SalidaAbre, falla + ": no room for a copy of it"};
        }
        if (std::fflush(copia) != 0) throw TError{SalidaAbre, falla + ": no room for a copy of it"};
        fd = ::fileno(copia);
        if (::lseek(fd, 0, SEEK_SET) != 0) throw TError{SalidaAbre, falla};
    }
    TLectorDescriptor lector(fd);
    std::istream entrada(&lector);
    // What stops a read (no memory for a long line, say) reaches the caller, not a silent end.
    entrada.exceptions(std::ios::badbit);
    std::string error;
    const bool bien = RecorreCsvPared(entrada, [](const TObservacionPared&) {}, error);
    if (lector.fallo) throw TError{SalidaAbre, falla};
    if (!bien) throw TError{SalidaRechazo, ruta + ": " + error};
    entrada.clear();
    if (!entrada.seekg(0)) throw TError{SalidaAbre, falla};
    TAcumuladoPared acumulado;
    RecorreCsvPared(
        entrada,
        [&](const TObservacionPared& o) {
            const TResultadoPared r = CalculaObservacion(o);
            acumulado.Suma(r);
            if (r.aceptada)
                std::cout << FormateaDeclinacion(r.declinacion) << '\n';
            else
                std::cout << "rechazada: " << r.motivo << '\n';
        },
        error);
    if (lector.fallo) throw TError{SalidaAbre, falla};
    const TResumenPared s = acumulado.Resumen();
    if (s.aceptadas == 0) {
        std::cout << "media: ninguna observación aceptada, 0 de " << acumulado.total << '\n' << std::flush;
        return SalidaRechazo;
    }
    char dispersion[32];
    std::snprintf(dispersion, sizeof dispersion, "%.2f", s.dispersion);
    std::cout << "media: " << FormateaDeclinacion(s.media) << ", dispersión: " << dispersion
              << ", observaciones: " << s.aceptadas << " de " << acumulado.total << '\n'
              << std::flush;
    return 0;
}

int Ejecuta(const std::vector<std::string>& args) {
    if (!args.empty() && args[0] == "--pared") {
        if (args.size() != 2) throw TError{SalidaUso, "--pared takes one file and nothing else"};
        return EjecutaPared(args[1]);
    }
    if (args.size() == 1 && args[0] == "--help") {
        std::cout << Uso;
        return 0;
    }
    if (args.size() == 1 && args[0] == "--version") {
        std::cout << "orvanto-cli " ORVANTO_VERSION "\n";
        return 0;
    }
    const TOrden o = LeeOrden(args);

    // The run's one design: the file's, or a blank one, edited by the fields.
    TDiseno abierto;
    TParametrosReloj p;
    if (!o.abre.empty()) {
        try {
            LeeFicheroSol(o.abre, abierto);
        } catch (const EErrorES&) {
            throw TError{SalidaAbre, Mensaje::FicheroCorrompido};
        }
        CopiaDisenoAParametros(abierto, p);
    }
    for (const auto& [campo, valor] : o.asignaciones) Campos().at(campo)(p, valor);

    const TCalculo calculo = CalculaDiseno(p, abierto);
    if (!calculo.aceptado) {
        MuestraMensaje(calculo.rechazo.mensaje);
        return SalidaRechazo;
    }
    TDiseno diseno = calculo.diseno;
    // A time the zone's clocks skip is a rejected input; a repeated one says which it took.
    if (o.haySombra) {
        const THoraUniversal u = HoraDeSombra(o, diseno);
        if (!u.Valida()) throw TError{SalidaRechazo, u.aviso};
        if (!u.aviso.empty()) std::cerr << u.aviso << '\n';
    }
    if (!o.guarda.empty() && PierdeDatosNuevos(diseno)) std::cerr << Mensaje::PierdeDatosNuevos << '\n';
    p.EdEstilar = calculo.estilar;
    p.EdSubestilar = calculo.subestilar;
    p.EdGnomon = calculo.gnomon;
    // Standard output carries an output file: the results would corrupt it.
    bool aLaSalida = o.guarda == SalidaEstandar;
    for (const TSalida& s : o.salidas) aLaSalida = aLaSalida || s.ruta == SalidaEstandar;
    if (!aLaSalida) std::cout << p.EdEstilar << '\n' << p.EdSubestilar << '\n' << p.EdGnomon << '\n' << std::flush;

    bool hayDibujo = false;
    for (const TSalida& s : o.salidas) {
        switch (s.tipo) {
            case TTipoSalida::Png:
                Escribe(s.ruta, DibujaPng(o, diseno, s.ruta));
                hayDibujo = true;
                break;
            case TTipoSalida::Pdf:
                Escribe(s.ruta, DibujaPdf(diseno, o.ppp, s.ruta));
                hayDibujo = true;
                break;
            case TTipoSalida::Dxf:
                Escribe(s.ruta, DibujaDxf(o, diseno, hayDibujo, s.ruta));
                hayDibujo = true;
                break;
            case TTipoSalida::Plantilla:
            case TTipoSalida::Svg:
                Escribe(s.ruta, DibujaPlantilla(diseno, s.tipo == TTipoSalida::Svg, s.ruta));
                break;
            case TTipoSalida::Cad:
                Escribe(s.ruta, DibujaCad(diseno, s.ruta));
                break;
            case TTipoSalida::Estilo:
                Escribe(s.ruta, DibujaEstilo(diseno, s.ruta));
                break;
        }
    }
    // Like the results, the line stays out of an output written to standard output.
    if (o.haySombra && !aLaSalida) {
        if (!hayDibujo) DibujaPantalla(o, diseno, "--sombra");
        std::cout << TextoSombra(SombraActual(o, diseno)) << '\n' << std::flush;
    }
    if (!o.guarda.empty()) {
        try {
            EscribeSalida(o.guarda, BytesFicheroSol(diseno));
        } catch (const EErrorES& e) {
            throw TError{SalidaEscritura, e.what()};
        }
    }
    return 0;
}

}  // namespace

int EjecutaOrden(int argc, char** argv) {
    std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    // A zone a file names is taken as EdZona= takes it.
    EstableceCompruebaZona(EsZonaConocida);
    try {
        return Ejecuta(args);
    } catch (const TError& e) {
        std::cerr << e.texto << '\n';
        if (e.estado == SalidaUso) std::cerr << "Try orvanto-cli --help\n";
        return e.estado;
    } catch (const std::bad_alloc&) {
        std::cerr << "Not enough memory: nothing more was written\n";
        return SalidaEscritura;
    }
}
