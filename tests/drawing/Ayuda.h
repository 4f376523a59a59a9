// SPDX-License-Identifier: GPL-3.0-or-later
// Shared by the drawing tests: a computed design, captured messages, a parsed DXF text.
#pragma once

#include <gtest/gtest.h>

#include <QGuiApplication>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "data/Calculo.h"
#include "data/Datos.h"
#include "data/Mensajes.h"
#include "drawing/Dibujo.h"
#include "drawing/DXF.h"
#include "drawing/DibujoInterno.h"
#include "drawing/Lienzo.h"
#include "data/Geometria.h"
#include "Disenos.h"
#include "RegistroPruebaDibujo.h"
#include "Punto2.h"

// A QGuiApplication for the tests that paint or measure text; never a real display.
class TEntornoQt : public ::testing::Environment {
public:
    void SetUp() override {
        static int argc = 1;
        static char nombre[] = "orvanto-drawing-tests";
        static char* argv[] = {nombre, nullptr};
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        if (!QGuiApplication::instance()) app_ = new QGuiApplication(argc, argv);
    }

private:
    QGuiApplication* app_ = nullptr;
};
inline ::testing::Environment* const EntornoQt = ::testing::AddGlobalTestEnvironment(new TEntornoQt);

// FNV-1a of bytes, to keep large recordings as a short fingerprint; h continues a hash.
inline std::uint64_t Fnv(const void* p, std::size_t n, std::uint64_t h = 1469598103934665603ULL) {
    for (std::size_t i = 0; i < n; ++i) {
        h ^= static_cast<const unsigned char*>(p)[i];
        h *= 1099511628211ULL;
    }
    return h;
}
inline std::uint64_t Fnv(const std::string& s, std::uint64_t h = 1469598103934665603ULL) {
    return Fnv(s.data(), s.size(), h);
}

inline std::string Hex(std::uint64_t h) {
    char b[17];
    std::snprintf(b, sizeof b, "%016llx", static_cast<unsigned long long>(h));
    return b;
}

// Collects what the program tells the user while it lives.
class TCapturaMensajes {
public:
    TCapturaMensajes() {
        previa_ = EstableceFuncionMensaje([this](const std::string& t) { textos.push_back(t); });
    }
    ~TCapturaMensajes() { EstableceFuncionMensaje(previa_); }
    std::vector<std::string> textos;

private:
    TFuncionMensaje previa_;
};

// A fresh program state with the design of p computed into Datos.
inline void PreparaDiseno(TParametrosReloj p) {
    ReiniciaDatos();
    EnlaceVentanas = TEnlaceVentanas{};
    CorreccionHoraria = 0.0;
    TCapturaMensajes m;
    ASSERT_TRUE(CalculaReloj(p)) << (m.textos.empty() ? "" : m.textos[0]);
}

// Draws the record on `destino` as the program does, telling `capa` each layer as it starts.
inline bool DibujaConCapas(EDestino destino, const TDispositivos& d, std::function<void(const std::string&)> capa) {
    TContextoDibujo c = ContextoDeDatos(destino, d);
    c.avisoCapa = std::move(capa);
    const bool hecho = DibujaReloj(c);
    Datos = c.reloj;
    return hecho;
}

// What `traza` writes as DXF entities (no header) for the record in its last frame; the
// record keeps what the curves leave in it.
inline std::string DXFDe(const std::function<void(TContextoDibujo&)>& traza) {
    std::ostringstream os;
    TContextoDibujo c = ContextoDeDatos(EDestino::DXF, {});
    TLienzoDXF dxf(os, c.reloj.MarcoAlto);
    c.lienzo = &dxf;
    traza(c);
    Datos = c.reloj;
    return os.str();
}

struct TPolilinea {
    bool gruesa = false;
    std::vector<TPunto2> v;  // frame coordinates (y downwards)
};

inline double Distancia(TPunto2 a, TPunto2 b) { return std::hypot(a.x - b.x, a.y - b.y); }
inline double DistanciaASegmento(TPunto2 p, TPunto2 a, TPunto2 b) {
    const double dx = b.x - a.x, dy = b.y - a.y, l2 = dx * dx + dy * dy;
    double u = l2 == 0.0 ? 0.0 : ((p.x - a.x) * dx + (p.y - a.y) * dy) / l2;
    u = std::clamp(u, 0.0, 1.0);
    return Distancia(p, {a.x + u * dx, a.y + u * dy});
}
// From p to the nearest of the polylines desde..hasta-1 (all of them by default).
inline double DistanciaAPolilineas(TPunto2 p, const std::vector<TPolilinea>& pol, std::size_t desde = 0,
                                   std::size_t hasta = static_cast<std::size_t>(-1)) {
    double m = 1e300;
    for (std::size_t i = desde; i < std::min(hasta, pol.size()); ++i)
        for (std::size_t k = 0; k + 1 < pol[i].v.size(); ++k) m = std::min(m, DistanciaASegmento(p, pol[i].v[k], pol[i].v[k + 1]));
    return m;
}
// Inside the frame of the design in Datos, `margen` from its edges.
inline bool EnMarco(TPunto2 p, double margen) {
    return p.x > margen && p.x < Datos.MarcoAncho - margen && p.y > margen && p.y < Datos.MarcoAlto - margen;
}

// The polylines of a DXF text written by the program; y back in frame coordinates.
inline std::vector<TPolilinea> LeePolilineas(const std::string& dxf, int marcoAlto) {
    std::vector<std::string> l;
    std::size_t i = 0;
    while (i < dxf.size()) {
        std::size_t f = dxf.find("\r\n", i);
        if (f == std::string::npos) f = dxf.size();
        l.push_back(dxf.substr(i, f - i));
        i = f + 2;
    }
    std::vector<TPolilinea> r;
    for (std::size_t k = 0; k < l.size(); ++k) {
        if (l[k] == "POLYLINE") {
            r.push_back({});
            if (k + 5 < l.size() && l[k + 5] == "40") r.back().gruesa = true;
        } else if (l[k] == "VERTEX" && k + 6 < l.size() && !r.empty()) {
            r.back().v.push_back({std::stod(l[k + 4]), marcoAlto - std::stod(l[k + 6])});
        }
    }
    return r;
}

inline TParametrosReloj Parametros(const std::string& lat, const std::string& decl, bool oeste) {
    TParametrosReloj p;
    p.EdLatitudUni = lat.substr(0, lat.find('.'));
    p.EdLatitudDec = lat.find('.') == std::string::npos ? "0" : lat.substr(lat.find('.') + 1);
    p.EdDeclinacionUni = decl;
    p.EdDeclinacionDec = "0";
    p.ED = !oeste;
    p.WD = oeste;
    return p;
}

// The designs the kept-drawing tests draw on two canvases: the heavy one on a southern wall,
// and complete hour lines on a small dial.
inline TParametrosReloj DisenoPesadoSur() {
    TParametrosReloj p = DisenoPesado();
    p.S = true;
    p.N = false;
    return p;
}
inline TParametrosReloj DisenoCompletas() {
    TParametrosReloj p = Parametros("52.5", "35", false);
    p.CheckLineasCompletas = true;
    p.EdAltura = "80";
    p.EdAnchura = "60";
    return p;
}
// A design and two canvases with the same frame size.
struct TCasoLienzos {
    const char* nombre;
    TParametrosReloj p;
    int ancho, alto, otroAncho, otroAlto;
};
