// SPDX-License-Identifier: GPL-3.0-or-later
// A CHANGE DETECTOR, NOT A PROOF: the recordings were taken from the program itself, so a
// pass says the output is the same as when they were taken, not that it is right. Whether the
// curves are right is checked against an independent model in test_Geometria.cpp.
// Every call of the screen drawing, the printer drawing and the DXF text of a few designs,
// compared with the recordings in golden/segmentos/. Any change of a segment, a pen, a text or
// of the record the drawing leaves behind fails here.
// To write the recordings anew (only after a change of the picture that is meant):
//   ORVANTO_GRABA_SEGMENTOS=1 ./drawing_test_Segmentos
#include <QGuiApplication>

#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>

#include "Ayuda.h"
#include "Disenos.h"
#include "RegistroPruebaDibujo.h"

namespace {
const std::string Carpeta = std::string(ORVANTO_FUENTES) + "/tests/drawing/golden/segmentos/";
// Recordings up to this size are kept whole; larger ones as counts and hashes per layer.
constexpr std::size_t TamanoEntero = 160 * 1024;

bool Graba() {
    const char* v = std::getenv("ORVANTO_GRABA_SEGMENTOS");
    return v && *v && std::string(v) != "0";
}

std::string Color(TColor c) {
    return std::to_string(c.r) + " " + std::to_string(c.g) + " " + std::to_string(c.b);
}

// One line per call; pens appear as the calls that set them.
std::string Linea(const TTrazo& t) {
    std::ostringstream o;
    switch (t.tipo) {
        case ETrazo::AnchoPluma: o << "ancho " << t.ancho; break;
        case ETrazo::ColorPluma: o << "color " << Color(t.color); break;
        case ETrazo::EstiloPluma: o << "estilo " << (t.estilo == EEstiloPluma::PuntoRaya ? "puntoraya" : "continua"); break;
        case ETrazo::Brocha: o << "brocha " << Color(t.brocha); break;
        case ETrazo::TamanoLetra: o << "letra " << t.letra; break;
        case ETrazo::Linea: o << "linea " << t.x1 << " " << t.y1 << " " << t.x2 << " " << t.y2; break;
        case ETrazo::Rectangulo: o << "rectangulo " << t.x1 << " " << t.y1 << " " << t.x2 << " " << t.y2; break;
        case ETrazo::Texto: o << "texto " << t.x1 << " " << t.y1 << " " << t.texto; break;
        case ETrazo::Titulo: o << "titulo " << t.texto; break;
        case ETrazo::Marca: o << "capa " << t.texto; break;
        case ETrazo::Recorte: o << "recorte " << t.x1 << " " << t.y1 << " " << t.x2 << " " << t.y2; break;
    }
    return o.str();
}

// The record as the drawing leaves it: frame, gnomon, last curve and scratch points.
std::string HuellaDatos() {
    std::string bytes(sizeof(TDatosReloj), '\0');
    std::memcpy(bytes.data(), &Datos, sizeof(TDatosReloj));
    return "datos " + Hex(Fnv(bytes));
}

// A recording: the calls of a canvas (layer marks included) or the lines of a DXF text
// (a "capa" line where each layer starts), then the record.
struct TRecorrido {
    std::vector<std::string> lineas;
};

TRecorrido Lienzo(const std::string& destino, TDispositivos d) {
    TLienzoGrabador g;
    d.lienzo = &g;
    TCapturaMensajes m;
    const bool ok = DibujaConCapas(DestinoDeNombre(destino), d, [&g](const std::string& c) { g.Marca(c); });
    EXPECT_TRUE(ok) << (m.textos.empty() ? "" : m.textos[0]);
    TRecorrido r;
    for (const TTrazo& t : g.Trazos()) r.lineas.push_back(Linea(t));
    r.lineas.push_back(HuellaDatos());
    return r;
}

TRecorrido Dxf(TDispositivos d) {
    std::ostringstream dxf;
    std::vector<std::pair<std::string, std::size_t>> capas;
    d.dxf = &dxf;
    TCapturaMensajes m;
    const bool ok = DibujaConCapas(EDestino::DXF, d, [&](const std::string& c) {
        capas.push_back({c, static_cast<std::size_t>(dxf.tellp())});
    });
    EXPECT_TRUE(ok) << (m.textos.empty() ? "" : m.textos[0]);
    const std::string texto = dxf.str();
    TRecorrido r;
    std::size_t i = 0, c = 0;
    while (i < texto.size()) {
        while (c < capas.size() && capas[c].second <= i) r.lineas.push_back("capa " + capas[c++].first);
        std::size_t f = texto.find("\r\n", i);
        if (f == std::string::npos) f = texto.size();
        r.lineas.push_back(texto.substr(i, f - i));
        i = f + 2;
    }
    while (c < capas.size()) r.lineas.push_back("capa " + capas[c++].first);
    r.lineas.push_back(HuellaDatos());
    return r;
}

std::string Entero(const TRecorrido& r) {
    std::string s;
    for (const std::string& l : r.lineas) s += l + "\n";
    return s;
}

// Per layer: how many lines of each kind and the hash of the layer's text.
std::string Resumen(const TRecorrido& r) {
    struct TCapa {
        std::string nombre;
        std::map<std::string, long> cuentas;
        std::uint64_t hash = Fnv("");
    };
    std::vector<TCapa> capas{{"inicio", {}, Fnv("")}};
    for (const std::string& l : r.lineas) {
        if (l.rfind("capa ", 0) == 0) {
            capas.push_back({l.substr(5), {}, Fnv("")});
            continue;
        }
        const std::size_t a = l.find_first_not_of(' ');
        std::string clase = a == std::string::npos ? "" : l.substr(a, l.find(' ', a) - a);
        // DXF group codes and values are counted together; names of entities one by one.
        if (clase.empty() || !std::isalpha(static_cast<unsigned char>(clase[0]))) clase = "(valores)";
        ++capas.back().cuentas[clase];
        capas.back().hash = Fnv(l + "\n", capas.back().hash);
    }
    std::string s = "resumen " + Hex(Fnv(Entero(r))) + " " + std::to_string(r.lineas.size()) + "\n";
    for (const TCapa& c : capas) {
        s += "capa " + c.nombre + " " + Hex(c.hash) + "\n";
        for (const auto& [clase, n] : c.cuentas) s += "  " + clase + " " + std::to_string(n) + "\n";
    }
    return s;
}

std::string Golden(const TRecorrido& r) {
    const std::string e = Entero(r);
    return e.size() <= TamanoEntero ? e : Resumen(r);
}

std::string Lee(const std::string& ruta) {
    std::ifstream f(ruta, std::ios::binary);
    std::ostringstream o;
    o << f.rdbuf();
    return o.str();
}

// The first line where two texts part, for the failure message.
std::string Diferencia(const std::string& a, const std::string& b) {
    std::istringstream x(a), y(b);
    std::string la, lb;
    for (int n = 1;; ++n) {
        const bool ha = static_cast<bool>(std::getline(x, la)), hb = static_cast<bool>(std::getline(y, lb));
        if (!ha && !hb) return "iguales";
        if (!ha || !hb || la != lb)
            return "linea " + std::to_string(n) + ": esperada \"" + (hb ? lb : "<fin>") + "\", obtenida \"" +
                   (ha ? la : "<fin>") + "\"";
    }
}

void Compara(const std::string& nombre, const TRecorrido& r) {
    const std::string ruta = Carpeta + nombre + ".txt";
    const std::string obtenido = Golden(r);
    if (Graba()) {
        std::ofstream(ruta, std::ios::binary) << obtenido;
        return;
    }
    const std::string esperado = Lee(ruta);
    ASSERT_FALSE(esperado.empty()) << "no recording " << ruta;
    if (esperado == obtenido) return;
    std::string detalle = Diferencia(obtenido, esperado);
    if (obtenido.rfind("resumen ", 0) == 0) {
        // Past the whole hash, the first differing line lies in the layer that changed.
        const auto resto = [](const std::string& t) { return t.substr(t.find('\n') + 1); };
        const std::string capas = Diferencia(resto(obtenido), resto(esperado));
        if (capas != "iguales") detalle += "; summary after its first " + capas;
    }
    FAIL() << nombre << " differs from " << ruta << "\n" << detalle;
}

struct TCaso {
    const char* nombre;
    TParametrosReloj p;
    bool unaHoraMas;
};

TParametrosReloj Con(TParametrosReloj p, void (*cambia)(TParametrosReloj&)) {
    cambia(p);
    return p;
}

std::vector<TCaso> Casos() {
    return {
        {"defecto", TParametrosReloj{}, false},
        {"pesado", DisenoPesado(), false},
        {"este30_lat37", Parametros("37.5", "30", false), false},
        {"oeste50_lat52", Con(Parametros("52.25", "50", true), [](TParametrosReloj& p) { p.EdPrecision2 = 8; }),
         false},
        {"completas_lat60", Con(Parametros("60", "12", true), [](TParametrosReloj& p) {
             p.CheckLineasCompletas = true;
             p.EdSeparaciones2 = 1;
         }),
         false},
        {"unahora", Con(TParametrosReloj{}, [](TParametrosReloj& p) { p.Veranootono2 = false; }), true},
        // Far from Greenwich: a southern wall declining east of north, and a northern one
        // with a meridian of its own, each with its zone's hours ahead.
        {"sydney_sur", Con(Parametros("33.87", "18", false), [](TParametrosReloj& p) {
             p.EdDeclinacionDec = "5";
             p.S = true;
             p.N = false;
             p.EdLongitudUni = "151";
             p.EdLongitudDec = "21";
             p.E = true;
             p.W = false;
             p.EdMeridiano = 150;
             p.EdAdelantoInvierno = 0;
             p.EdAdelantoVerano = 60;
             p.EdZona = "Australia/Sydney";
             p.Veranootono2 = false;
         }),
         true},
        {"nueva_york", Con(Parametros("40.71", "30", true), [](TParametrosReloj& p) {
             p.EdLongitudUni = "74";
             p.EdLongitudDec = "1";
             p.EdMeridiano = -75;
             p.EdAdelantoInvierno = 0;
             p.EdAdelantoVerano = 60;
             p.EdZona = "America/New_York";
         }),
         false},
    };
}

void PrintTo(const TCaso& c, std::ostream* os) { *os << c.nombre; }

class ChangeDetector : public ::testing::TestWithParam<TCaso> {};

TEST_P(ChangeDetector, ScreenPrinterAndDxfAsRecorded) {
    const TCaso& c = GetParam();
    PreparaDiseno(c.p);
    TDispositivos d;
    d.unaHoraMas = c.unaHoraMas;
    d.anchoPantalla = 1280;
    d.altoPantalla = 800;
    const TRecorrido pantalla = Lienzo("pantalla", d);
    // A design with no curve would pass any change of the curve code.
    long lineas = 0;
    for (const std::string& l : pantalla.lineas) lineas += l.rfind("linea ", 0) == 0;
    EXPECT_GT(lineas, 100);
    Compara(std::string(c.nombre) + "_pantalla", pantalla);
    // The DXF reuses the screen frame, as after a screen drawing in the program.
    Compara(std::string(c.nombre) + "_dxf", Dxf(d));
    d.anchoPagina = 2480;
    d.altoPagina = 3508;
    Compara(std::string(c.nombre) + "_impresora", Lienzo("impresora", d));
}

INSTANTIATE_TEST_SUITE_P(Disenos, ChangeDetector, ::testing::ValuesIn(Casos()),
                         [](const ::testing::TestParamInfo<TCaso>& i) { return std::string(i.param.nombre); });

// The summaries must notice a single moved pixel, not only a changed count.
TEST(SegmentDigest, OnePixelChangesTheHash) {
    TRecorrido a;
    a.lineas = {"capa horas", "ancho 2", "linea 1 2 3 4", "linea 3 4 5 6"};
    TRecorrido b = a;
    b.lineas[3] = "linea 3 4 5 7";
    EXPECT_NE(Resumen(a), Resumen(b));
    EXPECT_EQ(Resumen(a), Resumen(a));
}
}  // namespace
