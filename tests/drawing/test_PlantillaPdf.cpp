// SPDX-License-Identifier: GPL-3.0-or-later
// The template PDF read back by poppler's own tools: the rulers and the frame measured on the
// rendered sheets, the sheet count and size, and the texts on the sheets.
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <numeric>
#include <regex>
#include <string>
#include <vector>

#include "Ayuda.h"
#include "data/Formato.h"
#include "drawing/Plantilla.h"
#include "RegistroPruebaDibujo.h"

namespace {
namespace fs = std::filesystem;
using namespace Plantilla;

constexpr double PtPorMm = 72.0 / 25.4;
// Rendering resolution of the measurements: ten pixels to the point.
constexpr int Ppp = 720;
constexpr double PxPorMm = Ppp / 25.4;
constexpr double PxPorPt = Ppp / 72.0;

// A folder of its own for the files of this run, removed at the end.
class TCarpeta {
public:
    TCarpeta() {
        std::string plantilla = (fs::temp_directory_path() / "orvanto-plantilla-XXXXXX").string();
        if (mkdtemp(plantilla.data())) ruta_ = plantilla;
    }
    ~TCarpeta() {
        std::error_code e;
        if (!ruta_.empty()) fs::remove_all(ruta_, e);
    }
    const fs::path& Ruta() const { return ruta_; }

private:
    fs::path ruta_;
};

TCarpeta& Carpeta() {
    static TCarpeta c;
    return c;
}

std::string Comillas(const fs::path& p) {
    std::string r = "'";
    for (char c : p.string()) r += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return r + "'";
}

// The standard output of a command; the exit status in `estado`.
std::string Ejecuta(const std::string& orden, int& estado) {
    std::string salida;
    FILE* f = popen(orden.c_str(), "r");
    if (!f) {
        estado = -1;
        return salida;
    }
    char b[4096];
    std::size_t n;
    while ((n = std::fread(b, 1, sizeof b, f)) > 0) salida.append(b, n);
    estado = pclose(f);
    return salida;
}

double Lee(const std::string& texto) {
    const std::size_t i = texto.find_first_not_of(' ');
    double v = NAN;
    if (i != std::string::npos) std::from_chars(texto.data() + i, texto.data() + texto.size(), v);
    return v;
}

// The blanks squeezed, as the page layout puts its own spacing between words. Ligatures are
// not spelled out: the sheets' text must be searchable as typed ("fila", not a ligature).
std::string Normaliza(std::string s) {
    std::string r;
    for (char c : s)
        if (c != ' ' || r.empty() || r.back() != ' ') r += c;
    return r;
}

// A template made once per design, with what the test needs of the design kept beside it.
struct TPlantillaPdf {
    TCara cara;
    TCorte corte;
    fs::path pdf;
    std::string lugar, estilar, subestilar, gnomon;  // the parameter window's texts
    double anchuraCm = 0.0, alturaCm = 0.0;
    std::vector<std::string> titulos;                // TituloHoja of every sheet
};

struct TDiseno {
    const char* nombre;
    const char* altura;
    const char* anchura;
    const char* lugar;
};
const TDiseno Defecto{"defecto", "100", "140", "Ermita de San Roque"};
const TDiseno Pequeno{"pequeno", "15", "12", "Patio del colegio"};

const TPlantillaPdf& Plantilla(const TDiseno& d) {
    static std::map<std::string, std::unique_ptr<TPlantillaPdf>> hechas;
    std::unique_ptr<TPlantillaPdf>& h = hechas[d.nombre];
    if (h) return *h;
    h = std::make_unique<TPlantillaPdf>();
    TParametrosReloj p;
    p.EdAltura = d.altura;
    p.EdAnchura = d.anchura;
    p.EdLugar = d.lugar;
    PreparaDiseno(p);
    TParametrosReloj r = p;
    CalculaReloj(r);  // the result boxes, as the parameter window shows them
    h->lugar = d.lugar;
    h->estilar = r.EdEstilar;
    h->subestilar = r.EdSubestilar;
    h->gnomon = r.EdGnomon;
    h->anchuraCm = Datos.Anchura;
    h->alturaCm = Datos.Altura;
    TCapturaMensajes m;
    EXPECT_TRUE(DibujaCara(h->cara, false)) << (m.textos.empty() ? "" : m.textos[0]);
    h->corte = CortaEnHojas(h->cara);
    for (int k = 0; k < static_cast<int>(h->corte.hojas.size()); ++k) h->titulos.push_back(TituloHoja(h->corte, k));
    const std::string bytes = PlantillaPdf(h->cara);
    h->pdf = Carpeta().Ruta() / (std::string(d.nombre) + ".pdf");
    std::ofstream(h->pdf, std::ios::binary) << bytes;
    EXPECT_TRUE(m.textos.empty()) << m.textos[0];
    return *h;
}

struct TImagen {
    int ancho = 0, alto = 0;
    std::vector<unsigned char> px;  // grey, 255 white
    double Oscuro(int x, int y) const { return 255.0 - px[static_cast<std::size_t>(y) * ancho + x]; }
};

// A region of a page rendered in grey at Ppp; x, y, w, h in mm from the sheet's top-left corner.
TImagen Renderiza(const fs::path& pdf, int pagina, double x, double y, double w, double h, int& px0, int& py0) {
    px0 = static_cast<int>(std::floor(x * PxPorMm));
    py0 = static_cast<int>(std::floor(y * PxPorMm));
    const int pw = static_cast<int>(std::ceil(w * PxPorMm)), ph = static_cast<int>(std::ceil(h * PxPorMm));
    const fs::path base = Carpeta().Ruta() / ("region-" + std::to_string(px0) + "-" + std::to_string(py0));
    const std::string orden = "pdftoppm -r " + std::to_string(Ppp) + " -gray -singlefile -f " +
                              std::to_string(pagina) + " -l " + std::to_string(pagina) +
                              " -x " + std::to_string(px0) + " -y " + std::to_string(py0) + " -W " +
                              std::to_string(pw) + " -H " + std::to_string(ph) + " " + Comillas(pdf) + " " +
                              Comillas(base);
    int estado = 0;
    Ejecuta(orden, estado);
    TImagen im;
    EXPECT_EQ(estado, 0) << orden;
    std::ifstream f(base.string() + ".pgm", std::ios::binary);
    std::string magia;
    int maximo = 0;
    f >> magia >> im.ancho >> im.alto >> maximo;
    f.get();
    EXPECT_EQ(magia, "P5");
    EXPECT_EQ(maximo, 255);
    EXPECT_EQ(im.ancho, pw);
    EXPECT_EQ(im.alto, ph);
    im.px.resize(static_cast<std::size_t>(std::max(0, im.ancho)) * std::max(0, im.alto));
    f.read(reinterpret_cast<char*>(im.px.data()), static_cast<std::streamsize>(im.px.size()));
    EXPECT_TRUE(f) << "no image from " << orden;
    return im;
}

// The darkness of each column (a vertical profile when `columnas` is false, of each row), as
// the sum or the median across the other direction.
std::vector<double> Perfil(const TImagen& im, bool columnas, bool mediana) {
    const int n = columnas ? im.ancho : im.alto, m = columnas ? im.alto : im.ancho;
    std::vector<double> r(static_cast<std::size_t>(std::max(0, n)));
    std::vector<double> v(static_cast<std::size_t>(std::max(0, m)));
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < m; ++j) v[j] = columnas ? im.Oscuro(i, j) : im.Oscuro(j, i);
        if (mediana) {
            std::nth_element(v.begin(), v.begin() + m / 2, v.end());
            r[i] = m > 0 ? v[m / 2] : 0.0;
        } else {
            r[i] = std::accumulate(v.begin(), v.end(), 0.0);
        }
    }
    return r;
}

// The darkness-weighted centre of each dark run of a profile, in pixels from its start (the
// centre of pixel i is i + 0.5).
std::vector<double> Centros(const std::vector<double>& perfil) {
    const double maximo = perfil.empty() ? 0.0 : *std::max_element(perfil.begin(), perfil.end());
    std::vector<double> r;
    const int n = static_cast<int>(perfil.size());
    for (int i = 0; i < n;) {
        if (perfil[i] <= 0.2 * maximo) {
            ++i;
            continue;
        }
        int fin = i;
        while (fin < n && perfil[fin] > 0.2 * maximo) ++fin;
        double s = 0.0, sx = 0.0;
        for (int j = std::max(0, i - 2); j < std::min(n, fin + 2); ++j) {
            s += perfil[j];
            sx += perfil[j] * (j + 0.5);
        }
        r.push_back(sx / s);
        i = fin + 2;
    }
    return r;
}

TEST(PlantillaPdf, TenCentimetreRulersAtRealSize) {
    const TPlantillaPdf& t = Plantilla(Defecto);
    // A band that only the 4-mm centimetre ticks reach: 3.0 to 3.8 mm from the ruler's line.
    struct TCaso {
        const char* nombre;
        bool horizontal;
        double origen;  // the ruler's start along its length, mm on the sheet
    } casos[] = {{"regla x", true, ReglaXx}, {"regla y", false, ReglaYy}};
    for (const TCaso& c : casos) {
        SCOPED_TRACE(c.nombre);
        int px0 = 0, py0 = 0;
        const double largo = ReglaLargo + 6.0;
        const TImagen im = c.horizontal
                               ? Renderiza(t.pdf, 1, ReglaXx - 3.0, ReglaXy + 3.0, largo, 0.8, px0, py0)
                               : Renderiza(t.pdf, 1, ReglaYx + 3.0, ReglaYy - 3.0, 0.8, largo, px0, py0);
        const std::vector<double> centros = Centros(Perfil(im, c.horizontal, false));
        ASSERT_EQ(centros.size(), 11u);
        std::vector<double> pt;
        for (double x : centros) pt.push_back((x + (c.horizontal ? px0 : py0)) / PxPorPt);
        EXPECT_NEAR(pt[10] - pt[0], ReglaLargo * PtPorMm, 0.1);  // 283.46 pt
        EXPECT_NEAR(pt[0], c.origen * PtPorMm, 0.1);
        for (int i = 1; i <= 10; ++i) EXPECT_NEAR(pt[i] - pt[i - 1], 10.0 * PtPorMm, 0.1) << "cm " << i;
    }
}

TEST(PlantillaPdf, FrameAtRealSize) {
    const TPlantillaPdf& t = Plantilla(Pequeno);
    ASSERT_EQ(t.corte.hojas.size(), 1u);
    const int w = static_cast<int>(std::lround(t.anchuraCm * 1000.0));
    const int h = static_cast<int>(std::lround(t.alturaCm * 1000.0));
    EXPECT_EQ(w, 12000);
    EXPECT_EQ(h, 15000);
    EXPECT_EQ(t.cara.ancho, w);
    EXPECT_EQ(t.cara.alto, h);

    // The frame in the recording: four joined, axis-aligned lines going round from the origin.
    const std::vector<TTrazo> lineas = t.cara.trazos.De(ETrazo::Linea);
    bool hallado = false;
    for (std::size_t i = 0; i + 3 < lineas.size() && !hallado; ++i) {
        const TTrazo* l = &lineas[i];
        bool contorno = l[0].x1 == 0 && l[0].y1 == 0 && l[3].x2 == 0 && l[3].y2 == 0;
        int xm = 0, ym = 0;
        for (int j = 0; j < 4 && contorno; ++j) {
            const bool recta = (l[j].x1 == l[j].x2) != (l[j].y1 == l[j].y2);
            const bool unida = j == 0 || (l[j].x1 == l[j - 1].x2 && l[j].y1 == l[j - 1].y2);
            contorno = recta && unida;
            xm = std::max({xm, l[j].x1, l[j].x2});
            ym = std::max({ym, l[j].y1, l[j].y2});
        }
        if (!contorno) continue;
        hallado = true;
        EXPECT_EQ(l[0].ancho, 20);
        EXPECT_EQ(xm, w);
        EXPECT_EQ(ym, h);
        for (int j = 0; j < 4; ++j) {
            EXPECT_TRUE(l[j].x1 == 0 || l[j].x1 == w) << j;
            EXPECT_TRUE(l[j].y1 == 0 || l[j].y1 == h) << j;
        }
    }
    ASSERT_TRUE(hallado) << "no frame outline in the recording";

    // The frame on the sheet, where the cut puts it; each edge measured across the middle half
    // of its length, a median per line of pixels so that the curves reaching it do not count.
    const THoja& hoja = t.corte.hojas[0];
    const double izquierda = VentanaX - hoja.x / 100.0, arriba = VentanaY - hoja.y / 100.0;
    const double anchoMm = t.anchuraCm * 10.0, altoMm = t.alturaCm * 10.0;
    auto borde = [&](bool vertical, double en) {
        int px0 = 0, py0 = 0;
        const TImagen im = vertical ? Renderiza(t.pdf, 1, en - 2.0, arriba + altoMm / 4, 4.0, altoMm / 2, px0, py0)
                                    : Renderiza(t.pdf, 1, izquierda + anchoMm / 4, en - 2.0, anchoMm / 2, 4.0, px0, py0);
        const std::vector<double> c = Centros(Perfil(im, vertical, true));
        EXPECT_EQ(c.size(), 1u) << (vertical ? "vertical" : "horizontal") << " edge at " << en << " mm";
        return c.empty() ? NAN : (c[0] + (vertical ? px0 : py0)) / PxPorPt;
    };
    const double xi = borde(true, izquierda), xd = borde(true, izquierda + anchoMm);
    const double ya = borde(false, arriba), yb = borde(false, arriba + altoMm);
    EXPECT_NEAR(xd - xi, anchoMm * PtPorMm, 0.1);
    EXPECT_NEAR(yb - ya, altoMm * PtPorMm, 0.1);
    EXPECT_NEAR(xi, izquierda * PtPorMm, 0.1);
    EXPECT_NEAR(ya, arriba * PtPorMm, 0.1);
}

// Sheets needed along one direction, the windows overlapping by Solape.
int HojasPara(int extension, double ventanaMm) {
    int n = 1;
    while ((n - 1) * (ventanaMm - Solape) * UnidadesPorMm + ventanaMm * UnidadesPorMm < extension) ++n;
    return n;
}

TEST(PlantillaPdf, A4Sheets) {
    struct TCaso {
        const TDiseno* diseno;
        int hojas;  // 0: count from the face's extent only
    } casos[] = {{&Defecto, 0}, {&Pequeno, 1}};
    for (const TCaso& c : casos) {
        SCOPED_TRACE(c.diseno->nombre);
        const TPlantillaPdf& t = Plantilla(*c.diseno);
        const int columnas = HojasPara(t.cara.x1 - t.cara.x0, AnchoVentana);
        const int filas = HojasPara(t.cara.y1 - t.cara.y0, AltoVentana);
        const int n = columnas * filas;
        if (c.hojas > 0) EXPECT_EQ(n, c.hojas);
        EXPECT_EQ(t.corte.columnas, columnas);
        EXPECT_EQ(t.corte.filas, filas);
        std::printf("[ plantilla ] %s: %d x %d cm, %d hojas (%d columnas x %d filas)\n", c.diseno->nombre,
                    static_cast<int>(t.anchuraCm), static_cast<int>(t.alturaCm), n, columnas, filas);
        ::testing::Test::RecordProperty(std::string("hojas_") + c.diseno->nombre, n);

        int estado = 0;
        const std::string info =
            Ejecuta("pdfinfo -box -f 1 -l " + std::to_string(n) + " " + Comillas(t.pdf), estado);
        ASSERT_EQ(estado, 0);
        const std::regex paginas(R"(Pages:\s+(\d+))");
        std::smatch m;
        ASSERT_TRUE(std::regex_search(info, m, paginas)) << info;
        EXPECT_EQ(std::stoi(m[1]), n);
        // Every page is A4 for poppler, and its media box 210 x 297 mm (595.28 x 841.89 points)
        // to the whole point: Qt's PDF writer writes the box in whole points, the drawing on it
        // keeps its own scale (the rulers above).
        const std::regex tamano(R"(Page\s+(\d+) size:\s+[^\n]*\(A4\))");
        EXPECT_EQ(std::distance(std::sregex_iterator(info.begin(), info.end(), tamano), std::sregex_iterator()), n);
        const std::regex caja(R"(Page\s+(\d+) MediaBox:\s+(\S+)\s+(\S+)\s+(\S+)\s+(\S+))");
        int cajas = 0;
        for (auto i = std::sregex_iterator(info.begin(), info.end(), caja); i != std::sregex_iterator(); ++i) {
            const std::smatch& b = *i;
            SCOPED_TRACE("page " + b[1].str());
            ++cajas;
            EXPECT_EQ(std::stoi(b[1]), cajas);
            EXPECT_EQ(Lee(b[2]), 0.0);
            EXPECT_EQ(Lee(b[3]), 0.0);
            EXPECT_NEAR(Lee(b[4]), AnchoHoja * PtPorMm, 0.5);
            EXPECT_NEAR(Lee(b[5]), AltoHoja * PtPorMm, 0.5);
        }
        EXPECT_EQ(cajas, n);
    }
}

std::vector<std::string> Paginas(const std::string& texto) {
    std::vector<std::string> r;
    std::size_t i = 0;
    for (std::size_t f; (f = texto.find('\f', i)) != std::string::npos; i = f + 1) r.push_back(texto.substr(i, f - i));
    return r;
}

TEST(PlantillaPdf, TextsOfTheSheets) {
    const TPlantillaPdf& t = Plantilla(Defecto);
    int estado = 0;
    const std::vector<std::string> paginas = Paginas(Ejecuta("pdftotext " + Comillas(t.pdf) + " -", estado));
    ASSERT_EQ(estado, 0);
    ASSERT_EQ(paginas.size(), t.titulos.size());
    ASSERT_GE(paginas.size(), 2u);
    EXPECT_EQ(t.titulos[1].substr(0, 7), "Hoja 2 ");
    for (std::size_t k = 0; k < paginas.size(); ++k) {
        // Each sheet opens with its own title and no other's.
        const std::string texto = Normaliza(paginas[k]);
        EXPECT_EQ(texto.substr(0, texto.find('\n')), t.titulos[k]) << "page " << k + 1;
    }

    const std::string primera =
        Normaliza(Paginas(Ejecuta("pdftotext -layout -f 1 -l 1 " + Comillas(t.pdf) + " -", estado)).at(0));
    ASSERT_EQ(estado, 0);
    const std::string numero[] = {Normaliza(FormateaFijo(Lee(t.gnomon), 2, 10)),
                                  Normaliza(FormateaFijo(Lee(t.estilar), 2, 10)),
                                  Normaliza(FormateaFijo(Lee(t.subestilar), 2, 10))};
    const std::string esperados[] = {
        "Lugar: " + t.lugar,
        "Long. Gnomon:" + numero[0] + " cm.",
        "Ang. Estilar:" + numero[1] + " º (+ Izquierda)",
        "Ang. Subestilar:" + numero[2] + " º",
        "Gnomon de" + numero[0] +
            " cm, el de la ventana de parámetros (para la altura completa del reloj), con su pie en la cruz del "
            "centro.",
    };
    for (const std::string& e : esperados) EXPECT_NE(primera.find(e), std::string::npos) << e << "\nin:\n" << primera;
    EXPECT_EQ(Normaliza(paginas[1]).find("Lugar:"), std::string::npos) << "the design's data on sheet 2";
    // the window's placeholders for the date and the author are no data of the dial
    for (const char* vacio : {"<FECHA>", "<AUTOR>", "Fecha:", "Autor:"})
        EXPECT_EQ(primera.find(vacio), std::string::npos) << vacio << "\nin:\n" << primera;
}

// Every word poppler finds lies inside its page, on every sheet of both designs.
TEST(PlantillaPdf, TextsInsideTheSheet) {
    for (const TDiseno* d : {&Defecto, &Pequeno}) {
        SCOPED_TRACE(d->nombre);
        const TPlantillaPdf& t = Plantilla(*d);
        int estado = 0;
        const std::string html = Ejecuta("pdftotext -bbox " + Comillas(t.pdf) + " -", estado);
        ASSERT_EQ(estado, 0);
        const std::regex palabra(R"re(<word xMin="([^"]+)" yMin="([^"]+)" xMax="([^"]+)" yMax="([^"]+)">([^<]*)<)re");
        const double w = AnchoHoja * PtPorMm, h = AltoHoja * PtPorMm;
        int n = 0, fuera = 0;
        for (auto i = std::sregex_iterator(html.begin(), html.end(), palabra); i != std::sregex_iterator(); ++i) {
            const std::smatch& p = *i;
            ++n;
            const double x0 = Lee(p[1]), y0 = Lee(p[2]), x1 = Lee(p[3]), y1 = Lee(p[4]);
            if (x0 < 0 || y0 < 0 || x1 > w || y1 > h) {
                if (++fuera <= 5) ADD_FAILURE() << "\"" << p[5] << "\" at " << x0 << "," << y0 << " - " << x1 << "," << y1;
            }
        }
        EXPECT_GT(n, 50);
        EXPECT_EQ(fuera, 0);
    }
}
}  // namespace
