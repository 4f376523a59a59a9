// SPDX-License-Identifier: GPL-3.0-or-later
// The DXF writer byte for byte, a golden file of a small design, and the same text read back
// by dxflib.
#include <dl_creationadapter.h>
#include <dl_dxf.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

#include "Ayuda.h"
#include "data/FicheroSol.h"
#include "drawing/DXF.h"
#include "RegistroPruebaDibujo.h"

namespace {
const std::string CarpetaGolden = std::string(ORVANTO_FUENTES) + "/tests/drawing/golden/";

std::string Escrito(void (*f)(std::ostream&)) {
    std::ostringstream os;
    f(os);
    return os.str();
}

TEST(DxfWriter, HeaderWithItsSpaces) {
    EXPECT_EQ(Escrito(DXFCabecera),
              "    0\r\nSECTION\r\n    2\r\nHEADER\r\n    9\r\n$CECOLOR\r\n    62\r\n    0\r\n"
              "    0\r\nENDSEC\r\n    0\r\nSECTION\r\n    2\r\nENTITIES\r\n");
}

TEST(DxfWriter, EndOfPolylineAndOfFile) {
    EXPECT_EQ(Escrito(DXFFinPolilinea), " 0\r\nSEQEND\r\n  8\r\n0\r\n");
    EXPECT_EQ(Escrito(DXFFin), "0\r\nENDSEC\r\n  0\r\nEOF\r\n");
}

TEST(DxfWriter, PolylineWithAndWithoutWidth) {
    struct TCaso {
        const char* nombre;
        int conAncho;
        const char* texto;
    };
    const TCaso casos[] = {
        {"con ancho", 1, " 0\r\nPOLYLINE\r\n  8\r\n0\r\n 66\r\n     1\r\n40\r\n 2.0\r\n41\r\n 2.0\r\n"},
        {"sin ancho", 0, " 0\r\nPOLYLINE\r\n  8\r\n0\r\n 66\r\n     1\r\n"},
        {"otro valor es sin ancho", 2, " 0\r\nPOLYLINE\r\n  8\r\n0\r\n 66\r\n     1\r\n"},
    };
    for (const TCaso& c : casos) {
        std::ostringstream os;
        DXFPolilinea(os, c.conAncho);
        EXPECT_EQ(os.str(), c.texto) << c.nombre;
    }
}

TEST(DxfWriter, VertexInDxfCoordinates) {
    struct TCaso {
        const char* nombre;
        int marcoAlto;
        double x, y;
        const char* dx;
        const char* dy;
    };
    const TCaso casos[] = {
        {"y hacia arriba desde el pie del marco", 600, 512.0, 88.0, "    512.0000", "    512.0000"},
        {"punto recortado a nada", 600, 0.0, 0.0, "      0.0000", "    600.0000"},
        {"punta de la cruz sobre el marco", 600, 200.0, -12.0, "    200.0000", "    612.0000"},
        {"negativo con el signo pegado", 100, -3.25, 50.0, "     -3.2500", "     50.0000"},
        {"redondeo a cuatro decimales", 0, 1.23456, -2.0, "      1.2346", "      2.0000"},
        {"mas ancho que el campo", 0, 12345678.5, 0.0, "12345678.5000", "      0.0000"},
    };
    for (const TCaso& c : casos) {
        std::ostringstream os;
        DXFVertice(os, c.x, c.y, c.marcoAlto);
        EXPECT_EQ(os.str(), std::string("   0\r\nVERTEX\r\n   8\r\n0\r\n   10\r\n") + c.dx + "\r\n   20\r\n" + c.dy +
                                "\r\n")
            << c.nombre;
    }
}

TEST(DxfWriter, NothingNonFiniteNorAFailedWrite) {
    std::ostringstream os;
    EXPECT_THROW(DXFVertice(os, std::nan(""), 1.0, 100.0), EErrorES);
    EXPECT_THROW(DXFVertice(os, 1.0, HUGE_VAL, 100.0), EErrorES);
    EXPECT_EQ(os.str(), "");
    std::ostringstream roto;
    roto.setstate(std::ios::badbit);
    EXPECT_THROW(DXFCabecera(roto), EErrorES);
}

// A small fixed design: the straight hour lines of a 160 x 114 frame and the summer solstice.
std::string DXFPequeno() {
    TParametrosReloj p;
    p.EdSeparaciones2 = 0;
    PreparaDiseno(p);
    TLienzoGrabador g;
    TDispositivos d;
    d.lienzo = &g;
    d.anchoPantalla = 160;
    d.altoPantalla = 120;
    EXPECT_TRUE(DibujaReloj("pantalla", d));
    std::ostringstream os;
    DXFCabecera(os);
    os << DXFDe([](TContextoDibujo& c) {
        DibujaHorasSolares(c);
        DibujaFechas(c, 4, 4);
    });
    DXFFin(os);
    return os.str();
}

// A change detector, not a proof: the golden file was written by the program itself; dxflib
// reading it (below) and test_Geometria.cpp say whether it is right.
TEST(DxfChangeDetector, SmallDesignByteForByte) {
    const std::string escrito = DXFPequeno();
    const std::string ruta = CarpetaGolden + "reloj_pequeno.dxf";
    if (std::getenv("ORVANTO_REGENERA_GOLDEN")) {
        std::ofstream(ruta, std::ios::binary) << escrito;
    }
    std::ifstream f(ruta, std::ios::binary);
    ASSERT_TRUE(f) << ruta;
    const std::string esperado((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    ASSERT_EQ(escrito.size(), esperado.size());
    for (std::size_t i = 0; i < escrito.size(); ++i)
        ASSERT_EQ(escrito[i], esperado[i]) << "first difference at byte " << i;
    // Not an empty golden: hour pieces with width, and the date line as longer polylines.
    const auto pol = LeePolilineas(esperado, 114);
    ASSERT_GE(pol.size(), 10u);
    std::size_t largas = 0;
    for (const auto& q : pol) largas += q.v.size() > 2;
    EXPECT_GE(largas, 1u);
}

class TLectorDXF : public DL_CreationAdapter {
public:
    std::vector<std::vector<std::pair<double, double>>> polilineas;
    std::vector<int> vertices;
    void addPolyline(const DL_PolylineData&) override { polilineas.emplace_back(); }
    void addVertex(const DL_VertexData& v) override {
        if (!polilineas.empty()) polilineas.back().push_back({v.x, v.y});
    }
};

// What dxflib reads agrees with what the writer wrote, polyline by polyline.
void CompruebaLectura(const std::string& texto, int marcoAlto) {
    std::istringstream is(texto);
    TLectorDXF lector;
    DL_Dxf dxf;
    ASSERT_TRUE(dxf.in(is, &lector));
    const auto nuestras = LeePolilineas(texto, marcoAlto);
    ASSERT_EQ(lector.polilineas.size(), nuestras.size());
    for (std::size_t i = 0; i < nuestras.size(); ++i) {
        ASSERT_EQ(lector.polilineas[i].size(), nuestras[i].v.size()) << "polyline " << i;
        for (std::size_t k = 0; k < nuestras[i].v.size(); ++k) {
            EXPECT_NEAR(lector.polilineas[i][k].first, nuestras[i].v[k].x, 1e-9);
            EXPECT_NEAR(lector.polilineas[i][k].second, marcoAlto - nuestras[i].v[k].y, 1e-9);
        }
    }
}

TEST(DxfReader, TheGoldenReadsWithDxflib) {
    std::ifstream f(CarpetaGolden + "reloj_pequeno.dxf", std::ios::binary);
    const std::string texto((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(texto.empty());
    CompruebaLectura(texto, 114);
}

TEST(DxfReader, TheWholeExportReadsWithDxflib) {
    PreparaDiseno(TParametrosReloj{});
    TLienzoGrabador g;
    TDispositivos d;
    d.lienzo = &g;
    d.anchoPantalla = 640;
    d.altoPantalla = 400;
    ASSERT_TRUE(DibujaReloj("pantalla", d));
    std::ostringstream os;
    TDispositivos x;
    x.dxf = &os;
    ASSERT_TRUE(DibujaReloj("DXF", x));
    const auto pol = LeePolilineas(os.str(), Datos.MarcoAlto);
    EXPECT_GT(pol.size(), 100u);
    CompruebaLectura(os.str(), Datos.MarcoAlto);
}
}  // namespace
