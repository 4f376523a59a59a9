// SPDX-License-Identifier: GPL-3.0-or-later
// The real-size template: its face against the screen drawing and against the 3-D model, the
// SVG against its face, the sheets against the face, and what it refuses.
#include <QString>
#include <QXmlStreamReader>

#include <cmath>
#include <cstring>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "Ayuda.h"
#include "Modelo3D.h"
#include "data/FicheroSol.h"
#include "drawing/Plantilla.h"
#include "drawing/PlantillaFichero.h"
#include "RegistroPruebaDibujo.h"

namespace {
constexpr double UnidadesPorCm = 10.0 * Plantilla::UnidadesPorMm;

struct TCasoDiseno {
    const char* nombre;
    const char* latitud;
    const char* declinacion;
    bool oeste;
    const char* altura;
    const char* anchura;
    bool completas;
};
// The default dial, walls turned both ways, proportions that no bitmap takes exactly, hour
// lines drawn whole.
const TCasoDiseno Disenos[] = {
    {"pared al sur, 140 x 100", "45.40", "0", false, "100", "140", false},
    {"declinante al este, 120 x 90", "45.40", "30", false, "90", "120", false},
    {"declinante al oeste, 61 x 137", "40", "30", true, "137", "61", false},
    {"muy declinante al este, lineas completas", "40", "60", false, "80", "150", true},
};

TParametrosReloj ParametrosDe(const TCasoDiseno& c) {
    TParametrosReloj p = Parametros(c.latitud, c.declinacion, c.oeste);
    p.EdAltura = c.altura;
    p.EdAnchura = c.anchura;
    p.CheckLineasCompletas = c.completas;
    return p;
}

// The calls of a recording split by layer, from the layer marks.
std::map<std::string, std::vector<TTrazo>> PorCapas(const std::vector<TTrazo>& trazos) {
    std::map<std::string, std::vector<TTrazo>> capas;
    std::string capa = "antes";
    for (const TTrazo& t : trazos) {
        if (t.tipo == ETrazo::Marca) capa = t.texto;
        else if (t.tipo == ETrazo::Linea) capas[capa].push_back(t);
    }
    return capas;
}

// The face with its layers marked.
void DibujaCaraConCapas(TCara& cara) {
    TContextoDibujo c = ContextoDeDatos(EDestino::Plantilla, {});
    c.avisoCapa = [&cara](const std::string& capa) { cara.trazos.Marca(capa); };
    TCapturaMensajes m;
    ASSERT_TRUE(DibujaCara(cara, c)) << (m.textos.empty() ? "" : m.textos[0]);
}

// The screen drawing on a bitmap of the dial's exact proportions (so that the screen's frame
// is not rounded to another shape); with `estiloDePlantilla` its curves are traced for the
// template's style (the full frame height) instead of 80 % of it.
std::vector<TTrazo> DibujaPantallaGrabada(bool estiloDePlantilla) {
    const int k = std::max(1, static_cast<int>(900 / std::max(Datos.Anchura, Datos.Altura)));
    TLienzoGrabador g;
    TDispositivos d;
    d.lienzo = &g;
    d.anchoPantalla = k * static_cast<int>(Datos.Anchura);
    d.altoPantalla = k * static_cast<int>(Datos.Altura);
    TContextoDibujo c = ContextoDeDatos(EDestino::Pantalla, d);
    c.avisoCapa = [&](const std::string& capa) {
        g.Marca(capa);
        if (capa == "subestilo" && estiloDePlantilla)
            c.reloj.LongitudGnomon = CalculaGnomon(c.reloj.MarcoAlto, c.reloj.Latitud);
    };
    EXPECT_TRUE(DibujaReloj(c));
    Datos = c.reloj;
    EXPECT_EQ(Datos.MarcoAncho * Datos.Altura, Datos.MarcoAlto * Datos.Anchura);
    return g.Trazos();
}

// The face's lines of each layer are the screen's, scaled by Anchura / MarcoAncho, in order.
void ComparaConPantalla(const TCara& cara, const std::vector<TTrazo>& pantalla, const std::vector<std::string>& capas,
                        const std::string& caso) {
    const double escala = Datos.Anchura * UnidadesPorCm / Datos.MarcoAncho;  // face units per pixel
    const auto deCara = PorCapas(cara.trazos.Trazos());
    const auto dePantalla = PorCapas(pantalla);
    for (const std::string& capa : capas) {
        const auto& a = deCara.count(capa) ? deCara.at(capa) : std::vector<TTrazo>{};
        const auto& b = dePantalla.count(capa) ? dePantalla.at(capa) : std::vector<TTrazo>{};
        ASSERT_EQ(a.size(), b.size()) << caso << ", layer " << capa;
        ASSERT_FALSE(a.empty()) << caso << ", layer " << capa;
        double peor = 0.0;
        for (std::size_t i = 0; i < a.size(); ++i) {
            const double px[4] = {b[i].x1 - Datos.MarcoIzquierda + 0.0, b[i].y1 - Datos.MarcoArriba + 0.0,
                                  b[i].x2 - Datos.MarcoIzquierda + 0.0, b[i].y2 - Datos.MarcoArriba + 0.0};
            const double cx[4] = {a[i].x1 + 0.0, a[i].y1 + 0.0, a[i].x2 + 0.0, a[i].y2 + 0.0};
            for (int k = 0; k < 4; ++k) peor = std::max(peor, std::fabs(cx[k] / escala - px[k]));
        }
        // The screen rounds to whole pixels.
        EXPECT_LE(peor, 1.0) << caso << ", layer " << capa << " (pixels)";
    }
}

TEST(Plantilla, TheFaceIsTheScreenToScaleWithTheWindowsStyle) {
    for (const TCasoDiseno& c : Disenos) {
        PreparaDiseno(ParametrosDe(c));
        TCara cara;
        DibujaCaraConCapas(cara);
        // Traced for the style of the full height, the screen's curves are the face's.
        const auto conEstilo = DibujaPantallaGrabada(true);
        ComparaConPantalla(cara, conEstilo, {"cruz", "fechas", "horas solares", "horas"}, c.nombre);
        // What the style does not shape is the plain screen drawing's.
        const auto pantalla = DibujaPantallaGrabada(false);
        std::vector<std::string> fijas = {"cruz"};
        if (c.completas) fijas.push_back("horas solares");
        ComparaConPantalla(cara, pantalla, fijas, c.nombre);
    }
}

// The frame outline of the face, and the style the face says it is drawn for.
TEST(Plantilla, FrameAndStyleAreTheDials) {
    for (const TCasoDiseno& c : Disenos) {
        TParametrosReloj p = ParametrosDe(c);
        PreparaDiseno(p);
        ASSERT_TRUE(CalculaReloj(p));
        TCara cara;
        DibujaCaraConCapas(cara);
        const int w = std::stoi(c.anchura) * 1000, h = std::stoi(c.altura) * 1000;
        EXPECT_EQ(cara.ancho, w);
        EXPECT_EQ(cara.alto, h);
        const auto marco = PorCapas(cara.trazos.Trazos())["marco"];
        ASSERT_EQ(marco.size(), 4u) << c.nombre;
        int minX = 1 << 30, minY = 1 << 30, maxX = -(1 << 30), maxY = -(1 << 30);
        for (const TTrazo& t : marco) {
            minX = std::min({minX, t.x1, t.x2});
            maxX = std::max({maxX, t.x1, t.x2});
            minY = std::min({minY, t.y1, t.y2});
            maxY = std::max({maxY, t.y1, t.y2});
        }
        EXPECT_EQ(minX, 0);
        EXPECT_EQ(minY, 0);
        EXPECT_EQ(maxX, w) << c.nombre;
        EXPECT_EQ(maxY, h) << c.nombre;
        // The window shows the style with 4 decimals; the face keeps it whole.
        EXPECT_NEAR(cara.gnomonCm, std::stod(p.EdGnomon), 0.5e-4) << c.nombre;
        EXPECT_LE(cara.x0, 0);
        // The centre cross's arm above the frame is cut at the sheets' edge: no row of paper for it.
        EXPECT_EQ(cara.y0, 0) << "a row of sheets for the centre cross above the frame";
        EXPECT_GE(cara.x1, w);
        EXPECT_GE(cara.y1, h);
    }
}

// Consecutive lines of one layer that meet end to start.
std::vector<std::vector<TPunto2>> Cadenas(const std::vector<TTrazo>& lineas) {
    std::vector<std::vector<TPunto2>> r;
    for (std::size_t i = 0; i < lineas.size(); ++i) {
        const TTrazo& t = lineas[i];
        const bool sigue = i > 0 && lineas[i - 1].x2 == t.x1 && lineas[i - 1].y2 == t.y1 && !r.empty();
        if (!sigue) r.push_back({{t.x1 / UnidadesPorCm, t.y1 / UnidadesPorCm}});
        r.back().push_back({t.x2 / UnidadesPorCm, t.y2 / UnidadesPorCm});
    }
    return r;
}

// Every date line is where a style of the window's length, at the stylar angle, casts its tip's
// shadow on the days of that line.
TEST(Plantilla, DateLinesAreTheShadowOfAStyleOfTheWindowsLength) {
    for (const TCasoDiseno& c : Disenos) {
        TParametrosReloj p = ParametrosDe(c);
        p.CheckHiperbolas = true;
        PreparaDiseno(p);
        ASSERT_TRUE(CalculaReloj(p));
        const double largo = std::stod(p.EdGnomon);  // cm, as the user reads it
        const TPared pared{Datos.Latitud, Datos.Declinacion, largo, Datos.Anchura / 2.0};
        TCara cara;
        DibujaCaraConCapas(cara);
        // The month positions of the date lines, in the order they are drawn.
        std::vector<double> esperadas;
        const int sep = Datos.SeparacionMes;
        for (auto [primero, ultimo] : {std::pair{1, 4}, std::pair{7, 10}}) {
            for (int a = primero; a < ultimo; ++a)
                for (int i = 0; i <= sep; ++i) esperadas.push_back(GradosARad(DeclinacionMes(a + i / (sep + 1.0))));
            esperadas.push_back(GradosARad(DeclinacionMes(ultimo)));
        }
        const auto cadenas = Cadenas(PorCapas(cara.trazos.Trazos())["fechas"]);
        ASSERT_GE(cadenas.size(), esperadas.size()) << c.nombre;
        std::size_t siguiente = 0;
        int puntos = 0;
        for (const auto& cadena : cadenas) {
            if (cadena.size() < 3) continue;  // a corner cut by the frame: too short to tell
            // Interior points only: the ends were cut to the frame.
            const double d = pared.DeclinacionDe(cadena[1]);
            std::size_t j = siguiente;
            while (j < esperadas.size() && std::fabs(esperadas[j] - d) > 2e-4) ++j;
            ASSERT_LT(j, esperadas.size()) << c.nombre << ": a date line for declination " << RadAGrados(d)
                                           << " that none of the drawn days has";
            siguiente = j;
            for (std::size_t k = 1; k + 1 < cadena.size(); ++k) {
                EXPECT_NEAR(pared.DeclinacionDe(cadena[k]), esperadas[j], 2e-4) << c.nombre << ", point " << k;
                ++puntos;
            }
        }
        EXPECT_GE(puntos, 200) << c.nombre;
    }
}

// The numbers of an SVG path, and the texts.
struct TSvg {
    std::string ancho, alto, caja;
    std::vector<std::vector<long long>> caminos;  // x, y, x, y ... in hundredths of a mm
    std::vector<std::string> textos;
    std::string titulo;
};

long long Centesimas(const QString& s) { return std::llround(s.toDouble() * 100.0); }

TSvg LeeSvg(const std::string& bytes) {
    TSvg r;
    QXmlStreamReader x(QByteArray::fromStdString(bytes));
    while (!x.atEnd()) {
        x.readNext();
        if (!x.isStartElement()) continue;
        const auto a = x.attributes();
        if (x.name() == QStringLiteral("svg")) {
            r.ancho = a.value("width").toString().toStdString();
            r.alto = a.value("height").toString().toStdString();
            r.caja = a.value("viewBox").toString().toStdString();
        } else if (x.name() == QStringLiteral("path")) {
            std::vector<long long> v;
            for (const QString& n : a.value("d").toString().split(' ', Qt::SkipEmptyParts)) {
                QString m = n;
                if (m.startsWith('M') || m.startsWith('L')) m.remove(0, 1);
                v.push_back(Centesimas(m));
            }
            r.caminos.push_back(v);
        } else if (x.name() == QStringLiteral("text")) {
            r.textos.push_back(x.readElementText().toStdString());
        } else if (x.name() == QStringLiteral("title")) {
            r.titulo = x.readElementText().toStdString();
        }
    }
    EXPECT_FALSE(x.hasError()) << x.errorString().toStdString();
    return r;
}

// The SVG is the face, in mm, curve by curve in the same order; with the face's geometry it
// is thus the screen's scaled by Anchura / MarcoAncho (see above).
TEST(Plantilla, SvgIsTheFaceInMillimetres) {
    for (const TCasoDiseno& c : Disenos) {
        PreparaDiseno(ParametrosDe(c));
        TCara cara;
        DibujaCaraConCapas(cara);
        const TSvg svg = LeeSvg(PlantillaSvg(cara));
        EXPECT_EQ(Centesimas(QString::fromStdString(svg.ancho).chopped(2)), cara.x1 - cara.x0) << c.nombre;
        EXPECT_EQ(Centesimas(QString::fromStdString(svg.alto).chopped(2)), cara.y1 - cara.y0) << c.nombre;
        EXPECT_EQ(QString::fromStdString(svg.ancho).right(2), QStringLiteral("mm"));
        const QStringList caja = QString::fromStdString(svg.caja).split(' ');
        ASSERT_EQ(caja.size(), 4);
        EXPECT_EQ(Centesimas(caja[0]), cara.x0);
        EXPECT_EQ(Centesimas(caja[1]), cara.y0);
        EXPECT_EQ(Centesimas(caja[2]), cara.x1 - cara.x0);
        EXPECT_EQ(Centesimas(caja[3]), cara.y1 - cara.y0);
        // Point after point, the lines of the face.
        std::vector<long long> puntos, deSvg;
        const TTrazo* previo = nullptr;
        for (const TTrazo& t : cara.trazos.Trazos()) {
            if (t.tipo != ETrazo::Linea || (t.x1 == t.x2 && t.y1 == t.y2)) continue;
            if (!previo || previo->x2 != t.x1 || previo->y2 != t.y1) {
                puntos.push_back(t.x1);
                puntos.push_back(t.y1);
            }
            puntos.push_back(t.x2);
            puntos.push_back(t.y2);
            previo = &t;
        }
        for (const auto& v : svg.caminos) deSvg.insert(deSvg.end(), v.begin(), v.end());
        ASSERT_EQ(deSvg.size(), puntos.size()) << c.nombre;
        EXPECT_TRUE(deSvg == puntos) << c.nombre;
        // No path is a dot: every one has two different points.
        for (const auto& v : svg.caminos) {
            bool largo = false;
            for (std::size_t i = 2; i + 1 < v.size(); i += 2) largo = largo || v[i] != v[0] || v[i + 1] != v[1];
            EXPECT_TRUE(largo) << c.nombre << ": a path of one point at " << v[0] << "," << v[1];
        }
        // The outline of the frame is the first path: Anchura x Altura cm.
        ASSERT_FALSE(svg.caminos.empty());
        const std::vector<long long> marco = {0, 0, 0, cara.alto, cara.ancho, cara.alto, cara.ancho, 0, 0, 0};
        EXPECT_EQ(svg.caminos.front(), marco) << c.nombre;
        std::size_t textos = 0;
        for (const TTrazo& t : cara.trazos.Trazos()) textos += t.tipo == ETrazo::Texto;
        EXPECT_EQ(svg.textos.size(), textos) << c.nombre;
        if (!c.completas) EXPECT_GT(textos, 0u) << c.nombre << ": hour numbers";
    }
}

TEST(Plantilla, SvgWellFormedWithHostileTexts) {
    TParametrosReloj p;
    p.EdLugar = "<b>Sol & \"Luna\" 'x'</b>\x01\x1f";
    PreparaDiseno(p);
    std::string svg;
    TCapturaMensajes m;
    ASSERT_TRUE(HazPlantilla(true, false, svg));
    const TSvg leido = LeeSvg(svg);
    EXPECT_EQ(leido.titulo, "ORVANTO 1.2 plantilla: <b>Sol & \"Luna\" 'x'</b>");
}

// A template is an output: the record, and with it a later DXF export, stay as they were.
TEST(Plantilla, ChangesNeitherTheDesignNorTheDxf) {
    PreparaDiseno(TParametrosReloj{});
    TLienzoGrabador g;
    TDispositivos pantalla;
    pantalla.lienzo = &g;
    ASSERT_TRUE(DibujaReloj("pantalla", pantalla));
    auto exporta = [] {
        std::ostringstream os;
        TDispositivos d;
        d.dxf = &os;
        EXPECT_TRUE(DibujaReloj("DXF", d));
        return os.str();
    };
    const std::string antes = exporta();
    std::string registro(sizeof(TDatosReloj), '\0');
    std::memcpy(registro.data(), &Datos, sizeof(TDatosReloj));
    for (bool svg : {false, true}) {
        std::string bytes;
        ASSERT_TRUE(HazPlantilla(svg, false, bytes));
        EXPECT_FALSE(bytes.empty());
        EXPECT_EQ(std::memcmp(registro.data(), &Datos, sizeof(TDatosReloj)), 0) << (svg ? "SVG" : "PDF");
    }
    EXPECT_EQ(exporta(), antes);
}

// The sheets cover the face, and each shows its piece of the face 1:1 at its window.
TEST(Plantilla, SheetsCoverTheFaceUnscaled) {
    TParametrosReloj p;
    p.EdAltura = "60";
    p.EdAnchura = "45";
    PreparaDiseno(p);
    TCara cara;
    DibujaCaraConCapas(cara);
    const TCorte corte = CortaEnHojas(cara);
    ASSERT_EQ(corte.hojas.size(), static_cast<std::size_t>(corte.filas * corte.columnas));
    ASSERT_GT(corte.hojas.size(), 1u);
    const int vx = 1000, vy = 2400, vw = 17200, va = 20600;  // the window, hundredths of a mm
    ASSERT_EQ(vx, std::lround(Plantilla::VentanaX * 100));
    ASSERT_EQ(vy, std::lround(Plantilla::VentanaY * 100));
    ASSERT_EQ(vw, std::lround(Plantilla::AnchoVentana * 100));
    ASSERT_EQ(va, std::lround(Plantilla::AltoVentana * 100));
    // Every end of every face line lies in some window.
    for (const TTrazo& t : cara.trazos.Trazos()) {
        if (t.tipo != ETrazo::Linea) continue;
        for (auto [x, y] : {std::pair{t.x1, t.y1}, std::pair{t.x2, t.y2}}) {
            bool cubierto = false;
            for (const THoja& h : corte.hojas) cubierto |= h.x <= x && x <= h.x + vw && h.y <= y && y <= h.y + va;
            EXPECT_TRUE(cubierto) << x << ", " << y;
        }
    }
    // Neighbours overlap by exactly 1 cm.
    for (std::size_t k = 1; k < corte.hojas.size(); ++k) {
        const THoja &a = corte.hojas[k - 1], &b = corte.hojas[k];
        if (a.fila == b.fila) EXPECT_EQ(a.x + vw - b.x, 1000);
    }
    // The frame's corners reach each sheet at the window position they have on the face.
    for (int k = 0; k < static_cast<int>(corte.hojas.size()); ++k) {
        const THoja& h = corte.hojas[k];
        TLienzoGrabador hoja;
        DibujaHoja(hoja, cara, corte, k);
        EXPECT_EQ(hoja.Trazos().front().tipo, ETrazo::Recorte);
        for (auto [x, y] : {std::pair{0, 0}, std::pair{cara.ancho, 0}, std::pair{0, cara.alto},
                            std::pair{cara.ancho, cara.alto}}) {
            if (x < h.x || x > h.x + vw || y < h.y || y > h.y + va) continue;
            const int sx = x - h.x + vx, sy = y - h.y + vy;
            bool visto = false;
            for (const TTrazo& t : hoja.Trazos())
                visto |= t.tipo == ETrazo::Linea && ((t.x1 == sx && t.y1 == sy) || (t.x2 == sx && t.y2 == sy));
            EXPECT_TRUE(visto) << TituloHoja(corte, k) << ": corner " << x << ", " << y;
        }
        // Nothing of the face outside the window.
        bool dentro = true;
        for (const TTrazo& t : hoja.Trazos()) {
            if (t.tipo == ETrazo::Recorte && t.x2 <= t.x1) break;
            if (t.tipo == ETrazo::Linea)
                dentro &= t.x1 >= vx && t.x2 >= vx && t.x1 <= vx + vw && t.x2 <= vx + vw && t.y1 >= vy &&
                          t.y2 >= vy && t.y1 <= vy + va && t.y2 <= vy + va;
        }
        EXPECT_TRUE(dentro) << TituloHoja(corte, k);
    }
}

struct TCasoRechazo {
    const char* nombre;
    const char* altura;
    const char* anchura;
    bool svg;
    bool dibuja;          // the face is drawn
    const char* mensaje;  // what the user is told (start of it)
};
const TCasoRechazo Rechazos[] = {
    {"altura negativa", "-50", "40", false, false, MensajePlantilla::Dimensiones},
    {"anchura negativa", "50", "-40", true, false, MensajePlantilla::Dimensiones},
    {"demasiado grande", "2001", "300", true, false, MensajePlantilla::Grande},
    {"demasiadas hojas para el PDF", "2000", "2000", false, true, MensajePlantilla::Hojas},
};

TEST(Plantilla, RefusesWhatItCannotMake) {
    for (const TCasoRechazo& c : Rechazos) {
        TParametrosReloj p;
        // The computation refuses a size below zero: a record that holds one anyway is the
        // template's to refuse.
        auto sinSigno = [](const char* t) { return std::string(t[0] == '-' ? t + 1 : t); };
        p.EdAltura = sinSigno(c.altura);
        p.EdAnchura = sinSigno(c.anchura);
        PreparaDiseno(p);
        if (c.altura[0] == '-') Datos.Altura = -Datos.Altura;
        if (c.anchura[0] == '-') Datos.Anchura = -Datos.Anchura;
        TCapturaMensajes m;
        std::string bytes;
        std::string error;
        bool hecho = false;
        try {
            hecho = HazPlantilla(c.svg, false, bytes);
        } catch (const EErrorES& e) {
            error = e.what();
        }
        EXPECT_FALSE(hecho && error.empty()) << c.nombre;
        const std::string dicho = error.empty() ? (m.textos.empty() ? "" : m.textos.back()) : error;
        EXPECT_EQ(dicho.rfind(c.mensaje, 0), 0u) << c.nombre << ": " << dicho;
        if (c.dibuja) {
            // The same dial still makes a drawing file.
            EXPECT_TRUE(HazPlantilla(true, false, bytes)) << c.nombre;
            EXPECT_NE(bytes.find("</svg>"), std::string::npos);
        }
    }
}

// A record that was never computed (or was tampered with) is refused with its reason.
TEST(Plantilla, AnInvalidRecordIsRefused) {
    PreparaDiseno(TParametrosReloj{});
    Datos.Anchura = std::nan("");
    TCapturaMensajes m;
    std::string bytes;
    EXPECT_FALSE(HazPlantilla(false, false, bytes));
    ASSERT_FALSE(m.textos.empty());
    EXPECT_TRUE(bytes.empty());
    PreparaDiseno(TParametrosReloj{});
    Datos.Latitud = 0.0;
    EXPECT_FALSE(HazPlantilla(true, false, bytes));
    EXPECT_EQ(m.textos.back(), std::string(MensajeDibujo::DatosNoValidos) + "Latitud");
}
}  // namespace
