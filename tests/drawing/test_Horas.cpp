// SPDX-License-Identifier: GPL-3.0-or-later
// A CHANGE DETECTOR, NOT A PROOF: the recordings were taken from the program itself, so a
// pass says the output is the same as when they were taken, not that it is right. Whether the
// curves are right is checked against an independent model in test_Geometria.cpp.
// Hour-line cases that the golden designs do not reach, compared with the recordings in
// golden/horas/: a line whose hour cut keeps the point the line before it left (sin psi = 0),
// and a DXF file that fails inside the hour lines. Each recording holds the message, hashes of
// what was drawn or written and of the record the drawing leaves behind.
// To write the recordings anew (only after a change of the picture that is meant):
//   ORVANTO_GRABA_SEGMENTOS=1 ./drawing_test_Horas
#include <QGuiApplication>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <streambuf>

#include "Ayuda.h"
#include "RegistroPruebaDibujo.h"

namespace {
const std::string Carpeta = std::string(ORVANTO_FUENTES) + "/tests/drawing/golden/horas/";

std::string HuellaDatos() { return "datos " + Hex(Fnv(&Datos, sizeof(TDatosReloj))) + "\n"; }

// Every canvas call with its coordinates, pen and text.
std::string Trazos(const TLienzoGrabador& g) {
    std::ostringstream o;
    long lineas = 0;
    for (const TTrazo& t : g.Trazos()) {
        o << static_cast<int>(t.tipo) << ' ' << t.x1 << ' ' << t.y1 << ' ' << t.x2 << ' ' << t.y2 << ' ' << t.ancho
          << ' ' << t.color.r << ' ' << t.color.g << ' ' << t.color.b << ' ' << t.texto << '\n';
        lineas += t.tipo == ETrazo::Linea;
    }
    const std::string s = o.str();
    return "trazos " + std::to_string(g.Trazos().size()) + " lineas " + std::to_string(lineas) + " " +
           Hex(Fnv(s.data(), s.size())) + "\n";
}

std::string Mensajes(bool ok, const TCapturaMensajes& m) {
    std::string s = ok ? "terminado\n" : "interrumpido\n";
    for (const std::string& t : m.textos) s += "mensaje " + t + "\n";
    return s;
}

// A file that takes `limite` bytes and then fails, like a disk that fills up.
class TDiscoLleno : public std::streambuf {
public:
    explicit TDiscoLleno(std::size_t limite) : limite_(limite) {}
    std::string texto;

protected:
    int_type overflow(int_type c) override {
        if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
        if (texto.size() >= limite_) return traits_type::eof();
        texto.push_back(traits_type::to_char_type(c));
        return c;
    }

private:
    std::size_t limite_;
};

void Compara(const std::string& nombre, const std::string& obtenido) {
    const std::string ruta = Carpeta + nombre + ".txt";
    const char* graba = std::getenv("ORVANTO_GRABA_SEGMENTOS");
    if (graba && *graba && std::string(graba) != "0") {
        std::ofstream(ruta, std::ios::binary) << obtenido;
        return;
    }
    std::ifstream f(ruta, std::ios::binary);
    std::ostringstream esperado;
    esperado << f.rdbuf();
    ASSERT_FALSE(esperado.str().empty()) << "no recording " << ruta;
    EXPECT_EQ(obtenido, esperado.str()) << nombre;
}

// The record of the default design with the substyle on the vertical and no hour correction:
// the noon line meets every date hyperbola at psi = 0.
void PreparaSubestiloCero() {
    PreparaDiseno(TParametrosReloj{});
    Datos.AnguloSubestilar = 0.0;
    CorreccionHoraria = 0.0;
}

TEST(HourChangeDetector, ACutThatKeepsThePreviousPoint) {
    PreparaSubestiloCero();
    const TGeometriaFija g = PreparaGeometria();
    ASSERT_EQ(PreparaCorte(AnguloHora(0.0, g), g).S, 0.0);
    std::string r;
    {
        TLienzoGrabador lienzo;
        TDispositivos d;
        d.lienzo = &lienzo;
        TCapturaMensajes m;
        const bool ok = DibujaReloj("pantalla", d);
        EXPECT_GT(lienzo.De(ETrazo::Linea).size(), 100u);
        r += "pantalla\n" + Mensajes(ok, m) + Trazos(lienzo) + HuellaDatos();
    }
    {
        std::ostringstream dxf;
        TDispositivos d;
        d.dxf = &dxf;
        TCapturaMensajes m;
        const bool ok = DibujaReloj("DXF", d);
        const std::string s = dxf.str();
        r += "DXF\n" + Mensajes(ok, m) + "dxf " + std::to_string(s.size()) + " " + Hex(Fnv(s.data(), s.size())) +
             "\n" + HuellaDatos();
    }
    Compara("subestilo_cero", r);
}

// The file fills up at several places inside the hour lines: the text written so far, the
// message and the record are those of a drawing that stopped right there.
TEST(HourChangeDetector, DxfThatFailsInTheHours) {
    TParametrosReloj p;
    p.EdSeparaciones2 = 4;
    PreparaDiseno(p);
    TDispositivos d;
    {
        TLienzoGrabador lienzo;
        d.lienzo = &lienzo;
        ASSERT_TRUE(DibujaReloj("pantalla", d));
        d.lienzo = nullptr;
    }
    const TDatosReloj inicio = Datos;
    std::ostringstream completo;
    std::vector<std::size_t> horas;  // where each half year of hour lines starts
    d.dxf = &completo;
    ASSERT_TRUE(DibujaConCapas(EDestino::DXF, d, [&](const std::string& c) {
        if (c == "horas") horas.push_back(static_cast<std::size_t>(completo.tellp()));
    }));
    ASSERT_EQ(horas.size(), 2u);
    const std::size_t fin = completo.str().size();
    std::string r;
    // Early and late in each half year, and inside the vertex of a line.
    const std::size_t limites[] = {horas[0] + 1000, (horas[0] + horas[1]) / 2, horas[1] + 777, (horas[1] + fin) / 2};
    for (const std::size_t limite : limites) {
        Datos = inicio;
        TDiscoLleno disco(limite);
        std::ostream os(&disco);
        d.dxf = &os;
        TCapturaMensajes m;
        const bool ok = DibujaReloj("DXF", d);
        EXPECT_FALSE(ok);
        EXPECT_EQ(disco.texto.size(), limite);
        r += "limite " + std::to_string(limite) + "\n" + Mensajes(ok, m) + "dxf " +
             Hex(Fnv(disco.texto.data(), disco.texto.size())) + "\n" + HuellaDatos();
    }
    Compara("dxf_disco_lleno", r);
}
}  // namespace
