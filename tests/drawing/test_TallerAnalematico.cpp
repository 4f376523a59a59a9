// SPDX-License-Identifier: GPL-3.0-or-later
// The analemmatic dial's workshop DXF read back with dxflib: its layers, and every hour point
// and date mark within 0.01 mm of the formulas, north and south; and its page as the window
// prints it, at a printer's own resolution, read back as text.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <QPageSize>
#include <QPrinter>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "Ayuda.h"
#include "dl_creationadapter.h"
#include "dl_dxf.h"

#include "data/Analematico.h"
#include "data/Calculo.h"
#include "drawing/DXFTallerFichero.h"
#include "drawing/Dibujo.h"
#include "drawing/PaginaPdf.h"

namespace {
constexpr double Grado = 3.14159265358979323846 / 180.0;

struct TLineaLeida {
    std::string capa;
    bool cerrada = false;
    std::vector<std::pair<double, double>> v;
};

class TLector : public DL_CreationAdapter {
public:
    std::vector<TLineaLeida> lineas;
    std::map<std::string, int> textos;
    std::map<std::string, double> alturas;  // the tallest text of each layer
    void addPolyline(const DL_PolylineData& d) override {
        lineas.push_back({attributes.getLayer(), (d.flags & 1) != 0, {}});
    }
    void addVertex(const DL_VertexData& v) override {
        if (!lineas.empty()) lineas.back().v.push_back({v.x, v.y});
    }
    void addText(const DL_TextData& t) override {
        ++textos[attributes.getLayer()];
        alturas[attributes.getLayer()] = std::max(alturas[attributes.getLayer()], t.height);
    }
};

struct TCaso {
    const char* nombre;
    double latitud;  // signed
    double anchura, altura;
};
}  // namespace

TEST(TallerAnalematico, HourPointsAndDateMarksLieOnTheFormulas) {
    const TCaso casos[] = {{"40 N, 4 x 3 m", 40.0, 400.0, 300.0}, {"35 S, 4 x 3 m", -35.0, 400.0, 300.0},
                           {"60 N, 6 x 4.5 m", 60.0, 600.0, 450.0}};
    for (const TCaso& c : casos) {
        SCOPED_TRACE(c.nombre);
        TParametrosReloj p;
        p.EdTipo = 1;
        p.EdLatitudUni = std::to_string(static_cast<int>(std::fabs(c.latitud)));
        p.EdLatitudDec = "0";
        p.N = c.latitud > 0;
        p.S = !p.N;
        p.EdAnchura = std::to_string(static_cast<int>(c.anchura));
        p.EdAltura = std::to_string(static_cast<int>(c.altura));
        p.EdSeparaciones2 = 3;  // quarter hours
        const TCalculo r = CalculaDiseno(p, TDiseno{});
        ASSERT_TRUE(r.aceptado) << r.rechazo.mensaje;
        std::string bytes;
        ASSERT_TRUE(HazDXFTaller(r.diseno, bytes));
        std::istringstream is(bytes);
        TLector lector;
        DL_Dxf dxf;
        ASSERT_TRUE(dxf.in(is, &lector));

        // The formulas, in mm from the frame's bottom-left corner, north up.
        const double fi = c.latitud * Grado;
        const double escala = std::tan(23.45 * Grado) * std::cos(fi);
        const double M = 10.0 * std::min(c.anchura / 2.4, c.altura / (2.0 * std::max(std::fabs(std::sin(fi)) + 0.2, escala + 0.1)));
        const double cx = 5.0 * c.anchura, cy = 5.0 * c.altura;
        // Longitude 7.66 W on the meridian of Greenwich, summer time two hours ahead.
        const double longitud = -7.66;

        // The hour points: the centres of the closed marks on HORAS (whole) and FRACCIONES.
        std::vector<std::pair<double, double>> horas, fracciones;
        TLineaLeida eje;
        std::vector<double> marcas;
        for (const TLineaLeida& l : lector.lineas) {
            if ((l.capa == "HORAS" || l.capa == "FRACCIONES") && l.cerrada && l.v.size() == 24) {
                double x = 0, y = 0;
                for (auto [a, b] : l.v) x += a, y += b;
                (l.capa == "HORAS" ? horas : fracciones).push_back({x / 24.0, y / 24.0});
            }
            if (l.capa == "FECHAS" && l.v.size() == 2) {
                if (std::fabs(l.v[0].first - l.v[1].first) < 1e-9) eje = l;
                else marcas.push_back(l.v[0].second);
                if (l.v.size() == 2 && std::fabs(l.v[0].first - l.v[1].first) > 1e-9)
                    EXPECT_NEAR(l.v[0].second, l.v[1].second, 1e-9);  // a mark runs east-west
            }
        }
        int esperadas = 0, halladas = 0;
        double peor = 0.0;
        for (int k = 7 * 4; k <= 19 * 4; ++k) {
            const double t = k / 4.0;
            const double H = (15.0 * (t - 12.0 - 2.0) + longitud) * Grado;
            // Only where the sun can stand at that hour on some day.
            if (std::cos(H) <= -std::tan(std::fabs(fi)) * std::tan(23.45 * Grado)) continue;
            ++esperadas;
            const double x = cx + M * std::sin(H), y = cy + M * std::sin(fi) * std::cos(H);
            const auto& lista = k % 4 == 0 ? horas : fracciones;
            double d = 1e9;
            for (auto [a, b] : lista) d = std::min(d, std::hypot(a - x, b - y));
            peor = std::max(peor, d);
            if (d < 0.01) ++halladas;
        }
        EXPECT_EQ(halladas, esperadas) << "worst " << peor << " mm";
        EXPECT_EQ(horas.size() + fracciones.size(), static_cast<std::size_t>(esperadas));
        EXPECT_LT(peor, 0.01);

        // The date scale on the meridian through the centre; the marks where the rod stands.
        ASSERT_EQ(eje.v.size(), 2u);
        EXPECT_NEAR(eje.v[0].first, cx, 0.01);
        EXPECT_EQ(marcas.size(), 15u);  // the first of each month, the equinoxes, the solstices
        // Each mark where the formula puts the rod for its day's declination (the design's sun).
        const TAnalematico a = GeometriaAnalematica(r.diseno.reloj, r.diseno.mundo, r.diseno.correccion, false);
        ASSERT_EQ(a.fechas.size(), 15u);
        double peorFecha = 0.0;
        for (const TFechaAnalematica& f : a.fechas) {
            const double y = cy + M * std::tan(f.declinacion * Grado) * std::cos(fi);
            double d = 1e9;
            for (double m : marcas) d = std::min(d, std::fabs(m - y));
            peorFecha = std::max(peorFecha, d);
        }
        EXPECT_LT(peorFecha, 0.01);
        // The scale runs from solstice to solstice.
        const double norte = cy + M * std::tan(a.declinacionMax * Grado) * std::cos(fi);
        const double sur = cy + M * std::tan(a.declinacionMin * Grado) * std::cos(fi);
        EXPECT_NEAR(std::max(eje.v[0].second, eje.v[1].second), norte, 0.01);
        EXPECT_NEAR(std::min(eje.v[0].second, eje.v[1].second), sur, 0.01);
        EXPECT_GT(a.declinacionMax, 23.4);
        EXPECT_LT(a.declinacionMin, -23.4);

        // The other layers: the frame, the numbers and the dates' names.
        int marco = 0;
        for (const TLineaLeida& l : lector.lineas) marco += l.capa == "MARCO";
        EXPECT_EQ(marco, 1);
        EXPECT_GE(lector.textos["NUMEROS"], 11);
        EXPECT_EQ(lector.textos["ROTULOS"], 15);
    }
}

TEST(TallerAnalematico, ThePrintedPageAtSixHundredDotsCarriesTheDialAndItsNumbers) {
    TParametrosReloj p;
    p.EdTipo = 1;
    p.EdLatitudUni = "35";
    p.EdLatitudDec = "0";
    p.N = false;
    p.S = true;
    p.EdAnchura = "400";
    p.EdAltura = "300";
    const TCalculo r = CalculaDiseno(p, TDiseno{});
    ASSERT_TRUE(r.aceptado);
    TDiseno d = r.diseno;
    QPrinter impresora(QPrinter::HighResolution);
    impresora.setOutputFormat(QPrinter::PdfFormat);
    impresora.setResolution(600);
    impresora.setPageSize(QPageSize(QPageSize::A4));
    std::string bytes;
    ASSERT_TRUE(ImprimePdfEnMemoria(impresora, [&] { return ImprimeReloj(impresora, d); }, "p.pdf", bytes));
    const std::filesystem::path f = std::filesystem::temp_directory_path() / "orvanto-analematico-pagina.pdf";
    {
        std::ofstream o(f, std::ios::binary);
        o << bytes;
    }
    std::string texto;
    if (FILE* t = popen(("pdftotext -layout " + f.string() + " -").c_str(), "r")) {
        char b[4096];
        for (std::size_t n; (n = std::fread(b, 1, sizeof b, t)) > 0;) texto.append(b, n);
        pclose(t);
    }
    std::filesystem::remove(f);
    for (const char* esperado : {"Semieje mayor (E-O):", "Semieje menor (N-S):", "Altura del gnomon:", "Reloj analemático horizontal",
                                 "1 ene", "1 jul", "Solsticio de junio", "Equinoccios", "Hemisferio Sur"})
        EXPECT_NE(texto.find(esperado), std::string::npos) << esperado << "\n" << texto;
    // Every whole hour the sun reaches at 35 S, in summer time two hours ahead at 7.66 W.
    for (int h = 8; h <= 19; ++h)
        EXPECT_TRUE(std::regex_search(texto, std::regex("(^|\\s)" + std::to_string(h) + "(\\s|$)"))) << h;
    // The polar dial's half year is not this dial's.
    EXPECT_EQ(texto.find("Verano - Oto"), std::string::npos);
}

// The workshop's text height, when the design asks for one, is the numbers' and the dates' on the
// workshop DXF (the capitals' height, to the letters' whole points).
TEST(TallerAnalematico, TheTextHeightAskedForIsTheNumbersAndTheDates) {
    TParametrosReloj p;
    p.EdTipo = 1;
    p.EdLatitudUni = "40";
    p.EdLatitudDec = "0";
    p.EdAnchura = "400";
    p.EdAltura = "300";
    p.EdAlturaTexto = 50.0;
    const TCalculo r = CalculaDiseno(p, TDiseno{});
    ASSERT_TRUE(r.aceptado) << r.rechazo.mensaje;
    std::string bytes;
    ASSERT_TRUE(HazDXFTaller(r.diseno, bytes));
    std::istringstream is(bytes);
    TLector lector;
    DL_Dxf dxf;
    ASSERT_TRUE(dxf.in(is, &lector));
    EXPECT_NEAR(lector.alturas["NUMEROS"], 50.0, 0.2);
    EXPECT_NEAR(lector.alturas["ROTULOS"], 50.0, 0.2);
}
