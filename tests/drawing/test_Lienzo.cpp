// SPDX-License-Identifier: GPL-3.0-or-later
// What each target draws, recorded call by call: layer order, pens, DXF widths, the frame,
// the legend, the hour numbers, progress, and records that must not be drawn.
#include <QGuiApplication>
#include <QImage>
#include <climits>
#include <map>

#include "Ayuda.h"
#include "RegistroPruebaDibujo.h"

namespace {
// Draws on a recorder, putting a mark at the start of every layer.
struct TGrabacion {
    TLienzoGrabador g;
    std::ostringstream dxf;
    std::vector<std::pair<std::string, std::size_t>> capasDXF;  // layer, offset in the text
    bool ok = false;

    TGrabacion(const std::string& destino, TDispositivos d = {}) {
        if (destino == "DXF") d.dxf = &dxf;
        else d.lienzo = &g;
        ok = DibujaConCapas(DestinoDeNombre(destino), d, [this](const std::string& c) {
            g.Marca(c);
            capasDXF.push_back({c, static_cast<std::size_t>(dxf.tellp())});
        });
    }
    std::vector<std::string> Capas() const {
        std::vector<std::string> r;
        for (const TTrazo& t : g.Trazos())
            if (t.tipo == ETrazo::Marca) r.push_back(t.texto);
        return r;
    }
    // The lines drawn between the mark of `capa` (its n-th appearance) and the next mark.
    std::vector<TTrazo> LineasDe(const std::string& capa, int n = 0) const {
        std::vector<TTrazo> r;
        bool dentro = false;
        for (const TTrazo& t : g.Trazos()) {
            if (t.tipo == ETrazo::Marca) dentro = t.texto == capa && n-- == 0;
            else if (dentro && t.tipo == ETrazo::Linea) r.push_back(t);
        }
        return r;
    }
    std::vector<TTrazo> TextosDe(const std::string& capa) const {
        std::vector<TTrazo> r;
        bool dentro = false;
        for (const TTrazo& t : g.Trazos()) {
            if (t.tipo == ETrazo::Marca) dentro = t.texto == capa;
            else if (dentro && t.tipo == ETrazo::Texto) r.push_back(t);
        }
        return r;
    }
    // The polylines of one DXF layer (all its appearances).
    std::vector<TPolilinea> PolilineasDe(const std::string& capa) const {
        const std::string texto = dxf.str();
        std::vector<TPolilinea> r;
        for (std::size_t i = 0; i < capasDXF.size(); ++i) {
            if (capasDXF[i].first != capa) continue;
            const std::size_t fin = i + 1 < capasDXF.size() ? capasDXF[i + 1].second : texto.size();
            const auto p = LeePolilineas(texto.substr(capasDXF[i].second, fin - capasDXF[i].second), Datos.MarcoAlto);
            r.insert(r.end(), p.begin(), p.end());
        }
        return r;
    }
};

std::string Pluma(const TTrazo& t) {
    std::string c = t.color == Colores::Rojo ? "rojo" : t.color == Colores::Azul ? "azul" : t.color == Colores::Negro ? "negro" : "otro";
    return c + "/" + std::to_string(t.ancho) + (t.estilo == EEstiloPluma::PuntoRaya ? "/puntoraya" : "");
}

std::map<std::string, int> Plumas(const std::vector<TTrazo>& lineas) {
    std::map<std::string, int> r;
    for (const TTrazo& t : lineas) ++r[Pluma(t)];
    return r;
}

TEST(Layers, OrderOfEachTarget) {
    struct TCaso {
        const char* destino;
        std::vector<std::string> capas;
    };
    const TCaso casos[] = {
        {"pantalla", {"fondo", "marco", "subestilo", "cruz", "fechas", "horas solares", "horas", "horas"}},
        {"impresora", {"marco", "cruz", "subestilo", "leyenda", "fechas", "horas solares", "horas", "horas"}},
        {"DXF", {"horas solares", "fechas", "horas", "horas", "cruz"}},
    };
    for (const TCaso& c : casos) {
        PreparaDiseno(TParametrosReloj{});
        if (std::string(c.destino) == "DXF") TGrabacion previa("pantalla");
        TGrabacion r(c.destino);
        ASSERT_TRUE(r.ok) << c.destino;
        std::vector<std::string> capas;
        for (const auto& [capa, pos] : r.capasDXF) capas.push_back(capa);
        EXPECT_EQ(capas, c.capas) << c.destino;
    }
}

TEST(Layers, WithoutOptionsOnlyTheStraightLines) {
    TParametrosReloj p;
    p.CheckHiperbolas = false;
    p.Inviernoprimavera2 = false;
    p.Veranootono2 = false;
    PreparaDiseno(p);
    TGrabacion r("pantalla");
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.Capas(), (std::vector<std::string>{"fondo", "marco", "subestilo", "cruz", "horas solares"}));
}

TEST(Pens, ScreenPenOfEachKindOfLine) {
    PreparaDiseno(TParametrosReloj{});
    TGrabacion r("pantalla");
    ASSERT_TRUE(r.ok);
    using M = std::map<std::string, int>;
    EXPECT_EQ(Plumas(r.LineasDe("marco")), (M{{"otro/5", 4}}));
    EXPECT_EQ(r.LineasDe("marco")[0].color, Colores::Plata);
    EXPECT_EQ(Plumas(r.LineasDe("subestilo")), (M{{"negro/1/puntoraya", 2}}));
    EXPECT_EQ(Plumas(r.LineasDe("cruz")), (M{{"negro/1", 2}}));
    for (const char* capa : {"fechas", "horas solares", "horas"}) {
        for (const auto& [pluma, n] : Plumas(r.LineasDe(capa))) {
            if (std::string(capa) == "fechas") EXPECT_TRUE(pluma == "negro/2" || pluma == "negro/1") << pluma;
            else EXPECT_TRUE(pluma == "rojo/3" || pluma == "rojo/2" || pluma == "azul/1") << capa << " " << pluma;
            EXPECT_GT(n, 0);
        }
    }
    // Noon, whole hours and subdivisions all appear among the straight lines.
    EXPECT_EQ(Plumas(r.LineasDe("horas solares")).size(), 3u);
    // The background: white square, then the pen back to black.
    const auto& t = r.g.Trazos();
    const auto fondo = std::find_if(t.begin(), t.end(), [](const TTrazo& x) { return x.tipo == ETrazo::Rectangulo; });
    ASSERT_NE(fondo, t.end());
    EXPECT_EQ(fondo->color, Colores::Blanco);
    EXPECT_EQ(fondo->brocha, Colores::Blanco);
    EXPECT_EQ(fondo->x2, 1000);
    EXPECT_EQ(fondo->y2, 1000);
}

TEST(Pens, PrinterOnlyWidthsAndAlwaysBlack) {
    PreparaDiseno(TParametrosReloj{});
    TGrabacion r("impresora");
    ASSERT_TRUE(r.ok);
    for (const TTrazo& t : r.g.De(ETrazo::Linea)) EXPECT_EQ(t.color, Colores::Negro);
    using M = std::map<std::string, int>;
    EXPECT_EQ(Plumas(r.LineasDe("marco")), (M{{"negro/4", 4}, {"negro/8", 4}}));
    EXPECT_EQ(Plumas(r.LineasDe("leyenda")), (M{{"negro/2", 4}}));
    EXPECT_EQ(Plumas(r.LineasDe("subestilo")), (M{{"negro/1/puntoraya", 1}}));
    for (const auto& [pluma, n] : Plumas(r.LineasDe("fechas"))) EXPECT_TRUE(pluma == "negro/5" || pluma == "negro/1") << pluma;
    for (const char* capa : {"horas solares", "horas"})
        for (const auto& [pluma, n] : Plumas(r.LineasDe(capa)))
            EXPECT_TRUE(pluma == "negro/6" || pluma == "negro/5" || pluma == "negro/1") << capa << " " << pluma;
    EXPECT_EQ(Plumas(r.LineasDe("horas solares")).size(), 3u);
}

// DXF widths follow the same kinds: thick segments on screen are the segments of width 2.0.
TEST(Pens, DxfWidthsAsTheScreenPens) {
    PreparaDiseno(TParametrosReloj{});
    TGrabacion pantalla("pantalla");
    TGrabacion dxf("DXF");
    ASSERT_TRUE(pantalla.ok && dxf.ok);
    struct TCapa {
        const char* nombre;
        std::vector<std::string> gruesas;
    };
    const TCapa capas[] = {{"fechas", {"negro/2"}}, {"horas solares", {"rojo/3", "rojo/2"}}, {"horas", {"rojo/3", "rojo/2"}}};
    for (const TCapa& c : capas) {
        std::size_t gruesas = 0, finas = 0;
        for (int n = 0; n < 2; ++n)
            for (const TTrazo& t : pantalla.LineasDe(c.nombre, n))
                (std::find(c.gruesas.begin(), c.gruesas.end(), Pluma(t)) != c.gruesas.end() ? gruesas : finas)++;
        std::size_t vg = 0, vf = 0;
        for (const TPolilinea& p : dxf.PolilineasDe(c.nombre)) (p.gruesa ? vg : vf) += p.v.size();
        EXPECT_EQ(vg, 2 * gruesas) << c.nombre;
        EXPECT_EQ(vf, 2 * finas) << c.nombre;
        EXPECT_GT(gruesas, 0u);
        EXPECT_GT(finas, 0u);
    }
    // Every straight piece is a polyline of its own; the cross is two polylines without width.
    for (const TPolilinea& p : dxf.PolilineasDe("horas solares")) EXPECT_EQ(p.v.size(), 2u);
    const auto cruz = dxf.PolilineasDe("cruz");
    ASSERT_EQ(cruz.size(), 2u);
    EXPECT_FALSE(cruz[0].gruesa || cruz[1].gruesa);
    EXPECT_NEAR(cruz[1].v[0].y, -0.02 * Datos.MarcoAlto, 1e-4);
    EXPECT_NE(dxf.dxf.str().find("EOF\r\n"), std::string::npos);
}

TEST(Marco, FitOnTheScreen) {
    struct TCaso {
        const char* nombre;
        const char* anchura;
        const char* altura;
        int ancho, alto;
        int izquierda, arriba, marcoAncho, marcoAlto;
    };
    const TCaso casos[] = {
        {"area mas ancha que el reloj", "40", "60", 900, 600, 250, 0, 400, 600},
        {"area mas alta que el reloj", "140", "100", 1280, 1280, 0, 183, 1280, 914},
        {"mismas proporciones", "150", "100", 900, 600, 0, 0, 900, 600},
    };
    for (const TCaso& c : casos) {
        TParametrosReloj p;
        p.EdAnchura = c.anchura;
        p.EdAltura = c.altura;
        PreparaDiseno(p);
        TDispositivos d;
        d.anchoPantalla = c.ancho;
        d.altoPantalla = c.alto;
        TGrabacion r("pantalla", d);
        ASSERT_TRUE(r.ok) << c.nombre;
        EXPECT_EQ(Datos.MarcoIzquierda, c.izquierda) << c.nombre;
        EXPECT_EQ(Datos.MarcoArriba, c.arriba) << c.nombre;
        EXPECT_EQ(Datos.MarcoAncho, c.marcoAncho) << c.nombre;
        EXPECT_EQ(Datos.MarcoAlto, c.marcoAlto) << c.nombre;
        EXPECT_EQ(Datos.CentroX, c.marcoAncho / 2.0) << c.nombre;
        EXPECT_DOUBLE_EQ(Datos.LongitudGnomon, CalculaGnomon(0.8 * c.marcoAlto, Datos.Latitud)) << c.nombre;
        const auto m = r.LineasDe("marco");
        ASSERT_EQ(m.size(), 4u);
        EXPECT_EQ(m[0].x1, c.izquierda);
        EXPECT_EQ(m[0].y2, c.arriba + c.marcoAlto);
        EXPECT_EQ(m[1].x2, c.izquierda + c.marcoAncho);
    }
}

TEST(Marco, PageAndLegend) {
    TParametrosReloj p;
    p.EdLugar = "Ourense";
    PreparaDiseno(p);
    TGrabacion r("impresora");
    ASSERT_TRUE(r.ok);
    // A4 at 300 dpi: 2380 x 3198 of dial area, the dial takes the full width.
    EXPECT_EQ(Datos.MarcoIzquierda, 50);
    EXPECT_EQ(Datos.MarcoAncho, 2380);
    EXPECT_EQ(Datos.MarcoAlto, 1700);
    EXPECT_EQ(Datos.MarcoArriba, 749 + 230);
    const auto m = r.LineasDe("marco");
    ASSERT_EQ(m.size(), 8u);
    EXPECT_EQ(m[0].y1, Datos.MarcoArriba - 30);  // the frame reaches above the dial area
    EXPECT_EQ(m[4].y1, 200);
    EXPECT_EQ(m[4].y2, 200 + 3198 + 30);
    const auto titulo = r.g.De(ETrazo::Titulo);
    ASSERT_EQ(titulo.size(), 1u);
    EXPECT_EQ(titulo[0].texto, "ORVANTO 1.2 :Ourense");
    struct TTexto {
        int x, y, letra;
        std::string texto;
    };
    const int y0 = 3508 - 310;
    const TTexto esperados[] = {
        {70, 100, 16, "ORVANTO v1.2"},
        {800, 100, 16, "Ourense"},
        {2000, 100, 16, "Verano - Otoño"},
        {1450, y0, 10, "Long. Gnomon:      40.74 cm."},
        {1450, y0 + 50, 10, "Ang. Estilar:      44.60 º (+ Izquierda)"},
        {1450, y0 + 100, 10, "Ang. Subestilar:       0.00 º"},
    };
    const auto textos = r.TextosDe("leyenda");
    ASSERT_EQ(textos.size(), 7u);
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(textos[i].texto, esperados[i].texto);
        EXPECT_EQ(textos[i].x1, esperados[i].x);
        EXPECT_EQ(textos[i].y1, esperados[i].y);
        EXPECT_EQ(textos[i].letra, esperados[i].letra);
    }
    // Beside the window's style, the one the page is drawn with: 0.8 of the window's, and on
    // the sheet at the scale of the frame (its height on the sheet over the dial's).
    const TTrazo& dibujado = textos[6];
    EXPECT_EQ(dibujado.x1, 70);
    EXPECT_EQ(dibujado.y1, y0);
    double real = 0.0, hoja = 0.0;
    ASSERT_EQ(std::sscanf(dibujado.texto.c_str(), "Gnomon dibujado: %lf cm reales, %lf mm en la hoja", &real, &hoja), 2)
        << dibujado.texto;
    EXPECT_NEAR(real, 0.8 * 40.745, 0.006);
    const double altoEnHoja = (m[0].y2 - (m[0].y1 + 30)) * 25.4 / 300.0;  // mm
    EXPECT_NEAR(hoja, real * 10.0 * altoEnHoja / 1000.0, 0.011);
    // The hour numbers keep the legend's 10-point letters.
    const auto horas = r.TextosDe("horas solares");
    ASSERT_FALSE(horas.empty());
    for (const TTrazo& t : horas) EXPECT_EQ(t.letra, 10);
}

TEST(Marco, TitleCutAndWithoutSummerAutumn) {
    TParametrosReloj p;
    p.EdLugar = "Santiago de Compostela, praza do Obradoiro";
    p.Veranootono2 = false;
    p.Inviernoprimavera2 = false;
    PreparaDiseno(p);
    TGrabacion r("impresora");
    ASSERT_TRUE(r.ok);
    // The record keeps 30 characters of the place, so the title stays within its 45.
    EXPECT_EQ(r.g.De(ETrazo::Titulo)[0].texto, "ORVANTO 1.2 :Santiago de Compostela, praza ");
    EXPECT_EQ(r.TextosDe("leyenda")[2].texto, "Invierno - Primavera");
}

// The number at the noon line and the numbers of the morning hours, for both offsets. At six
// the sun never lights a wall facing south (behind it in summer, set in winter): no number.
TEST(HourNumbers, WithOneAndTwoHoursAhead) {
    struct TCaso {
        const char* nombre;
        bool unaHoraMas;
        const char* mediodia;
        const char* menosUna;
        const char* menosDos;
        const char* menosCinco;
        const char* seis;  // six in the morning and six in the evening
    };
    const TCaso casos[] = {
        {"+ 1 hora", true, "1", "12", "11", "8", "7"},
        {"+ 2 horas", false, "2", "1", "12", "9", "8"},
    };
    for (const TCaso& c : casos) {
        PreparaDiseno(TParametrosReloj{});
        TDispositivos d;
        d.unaHoraMas = c.unaHoraMas;
        TGrabacion r("pantalla", d);
        ASSERT_TRUE(r.ok);
        const auto textos = r.TextosDe("horas solares");
        const int centro = Datos.MarcoIzquierda + static_cast<int>(Datos.CentroX);
        std::vector<std::string> enMediodia, izquierda;
        for (const TTrazo& t : textos) {
            if (std::abs(t.x1 - centro) <= 1) enMediodia.push_back(t.texto);
        }
        // Inner and outer piece of the noon line, both numbered.
        EXPECT_EQ(enMediodia, (std::vector<std::string>{c.mediodia, c.mediodia})) << c.nombre;
        // The first morning numbers right of the frame's left border, in order of drawing.
        std::map<std::string, int> cuenta;
        for (const TTrazo& t : textos) ++cuenta[t.texto];
        EXPECT_EQ(cuenta[c.menosUna], 2) << c.nombre;
        EXPECT_EQ(cuenta[c.menosDos], 2) << c.nombre;
        EXPECT_GE(cuenta[c.menosCinco], 1) << c.nombre;
        EXPECT_EQ(cuenta[c.seis], 0) << c.nombre;
        for (const TTrazo& t : textos) EXPECT_EQ(t.brocha, Colores::Blanco);
    }
}

TEST(HourNumbers, NoneOnWholeLines) {
    TParametrosReloj p;
    p.CheckLineasCompletas = true;
    PreparaDiseno(p);
    TGrabacion r("pantalla");
    ASSERT_TRUE(r.ok);
    EXPECT_TRUE(r.g.De(ETrazo::Texto).empty());
    EXPECT_GT(r.LineasDe("horas solares").size(), 40u);
}

TEST(Progress, StepsAndPercentages) {
    struct TCaso {
        const char* nombre;
        int horaInicio, horaFinal;
        std::string primero, ultimo;
        int porcentajeFinal;
    };
    const TCaso casos[] = {
        {"de las 7 a las 19", 7, 7, "Dibujando hora -5", "Dibujando hora 7", 100},
        {"solo el mediodia", 12, 0, "Dibujando hora 0", "Dibujando hora 0", 100},
    };
    for (const TCaso& c : casos) {
        TParametrosReloj p;
        p.EdHoraInicio = c.horaInicio;
        p.EdHoraFinal = c.horaFinal;
        p.Veranootono2 = false;
        PreparaDiseno(p);
        std::vector<std::tuple<std::string, int, int>> pasos;
        EnlaceVentanas.Progreso = [&](const std::string& s, int pc, int b) { pasos.emplace_back(s, pc, b); };
        TGrabacion r("pantalla");
        EnlaceVentanas = TEnlaceVentanas{};
        ASSERT_TRUE(r.ok);
        ASSERT_EQ(pasos.size(), static_cast<std::size_t>(((c.horaFinal) - (c.horaInicio - 12)) * 4 + 1)) << c.nombre;
        EXPECT_EQ(std::get<0>(pasos.front()), c.primero);
        EXPECT_EQ(std::get<0>(pasos.back()), c.ultimo);
        EXPECT_EQ(std::get<1>(pasos.back()), c.porcentajeFinal);
        EXPECT_EQ(std::get<2>(pasos.back()), c.porcentajeFinal);
    }
}

TEST(Targets, AnotherNameDrawsNothing) {
    PreparaDiseno(TParametrosReloj{});
    TGrabacion r("Pantalla");
    EXPECT_TRUE(r.ok);
    EXPECT_TRUE(r.g.Trazos().empty());
    EXPECT_EQ(DestinoDeNombre("Pantalla"), EDestino::Ninguno);
    EXPECT_EQ(DestinoDeNombre("pantalla"), EDestino::Pantalla);
}

// Records opened from files that the program never writes are refused with one message.
TEST(HostileRecord, IsRefusedWithoutDrawing) {
    struct TCaso {
        const char* nombre;
        const char* destino;
        void (*estropea)();
        const char* campo;
    };
    const TCaso casos[] = {
        {"precision cero", "pantalla", [] { Datos.Precision = 0; }, "Precision"},
        {"precision negativa", "DXF", [] { Datos.Precision = -7; }, "Precision"},
        {"hora inicial enorme", "pantalla", [] { Datos.HoraInicio = INT_MIN; }, "HoraInicio"},
        {"hora final enorme", "impresora", [] { Datos.HoraFinal = INT_MAX; }, "HoraFinal"},
        {"separaciones enormes", "pantalla", [] { Datos.Separaciones = 1 << 30; }, "Separaciones"},
        {"separacion de meses negativa", "pantalla", [] { Datos.SeparacionMes = -2; }, "SeparacionMes"},
        {"latitud no numerica", "pantalla", [] { Datos.Latitud = std::nan(""); }, "numero no finito"},
        {"sin calcular", "pantalla", [] { Datos.Latitud = 0.0; }, "Latitud"},
        {"altura cero", "impresora", [] { Datos.Altura = 0.0; }, "Altura"},
        {"marco DXF enorme", "DXF", [] { Datos.MarcoAlto = INT_MAX; }, "MarcoAlto"},
        {"gnomon DXF enorme", "DXF", [] { Datos.LongitudGnomon = 1e300; }, "LongitudGnomon"},
    };
    for (const TCaso& c : casos) {
        PreparaDiseno(TParametrosReloj{});
        TGrabacion previa("pantalla");
        c.estropea();
        TCapturaMensajes m;
        TGrabacion r(c.destino);
        EXPECT_FALSE(r.ok) << c.nombre;
        EXPECT_EQ(m.textos, std::vector<std::string>{std::string(MensajeDibujo::DatosNoValidos) + c.campo}) << c.nombre;
        EXPECT_TRUE(r.g.Trazos().empty()) << c.nombre;
        EXPECT_EQ(r.dxf.str(), "") << c.nombre;
    }
}

// Exactly at the lower latitude limit the gnomon divides by zero: the drawing stops cleanly.
TEST(ComputationFailure, EndsWithAMessage) {
    PreparaDiseno(TParametrosReloj{});
    Datos.Latitud = GradosARad(23.45);
    TCapturaMensajes m;
    QImage imagen;
    TDispositivos d;
    d.imagen = &imagen;
    EXPECT_FALSE(DibujaReloj("pantalla", d));
    EXPECT_EQ(m.textos, std::vector<std::string>{MensajeDibujo::Calculo});
    EXPECT_TRUE(imagen.isNull());
    // Nothing of the stopped drawing is left behind: the next one draws.
    Datos.Latitud = GradosARad(40.0);
    EXPECT_TRUE(DibujaReloj("pantalla", d));
    EXPECT_FALSE(imagen.isNull());
}

// Just above the lower limit the solstice curve has a conjugate semi-axis near 1e16 times
// the real one: clipped to the frame, never overflowed.
TEST(ComputationFailure, NearTheLowerLimitIsCut) {
    TParametrosReloj p;
    p.EdLatitudUni = "23";
    p.EdLatitudDec = "46";
    for (const char* destino : {"pantalla", "impresora", "DXF"}) {
        PreparaDiseno(p);
        {
            const double d = GradosARad(DeclinacionMes(4));
            const double b = CalculaSemiejeReal(d, 100.0, Datos.AnguloEstilar);
            ASSERT_GT(CalculaSemiejeConjugado(b, d, Datos.AnguloEstilar), 1e15 * std::fabs(b));
        }
        if (std::string(destino) == "DXF") TGrabacion previa("pantalla");
        TCapturaMensajes m;
        TGrabacion r(destino);
        ASSERT_TRUE(r.ok) << destino << (m.textos.empty() ? "" : m.textos[0]);
        const int derecha = Datos.MarcoIzquierda + Datos.MarcoAncho, abajo = Datos.MarcoArriba + Datos.MarcoAlto;
        auto dentro = [&](int x, int y) {
            return x >= Datos.MarcoIzquierda && x <= derecha && y >= Datos.MarcoArriba && y <= abajo;
        };
        int lineas = 0;
        for (const char* capa : {"fechas", "horas"}) {
            for (const TTrazo& t : r.LineasDe(capa)) {
                // A single point sets no pixel, but it too stays in the frame.
                lineas += !(t.x1 == t.x2 && t.y1 == t.y2);
                EXPECT_TRUE(dentro(t.x1, t.y1)) << destino << " " << t.x1 << "," << t.y1;
                EXPECT_TRUE(dentro(t.x2, t.y2)) << destino << " " << t.x2 << "," << t.y2;
            }
        }
        if (std::string(destino) != "DXF") EXPECT_GT(lineas, 100) << destino;
        for (const TPolilinea& q : r.PolilineasDe("fechas")) {
            for (std::size_t i = 0; i + 1 < q.v.size(); i += 2) {
                const TPunto2 a = q.v[i], b = q.v[i + 1];
                EXPECT_TRUE(a.x >= 0 && a.x <= Datos.MarcoAncho && a.y >= 0 && a.y <= Datos.MarcoAlto);
                EXPECT_TRUE(b.x >= 0 && b.x <= Datos.MarcoAncho && b.y >= 0 && b.y <= Datos.MarcoAlto);
            }
        }
    }
}

TEST(Screen, RealBitmap) {
    PreparaDiseno(TParametrosReloj{});
    QImage imagen;
    TDispositivos d;
    d.anchoPantalla = 900;
    d.altoPantalla = 600;
    d.imagen = &imagen;
    ASSERT_TRUE(DibujaReloj("pantalla", d));
    ASSERT_EQ(imagen.width(), 900);
    ASSERT_EQ(imagen.height(), 600);
    const int izq = Datos.MarcoIzquierda, der = izq + Datos.MarcoAncho;
    ASSERT_GT(izq, 10);
    // Nothing outside the frame but its own silver border.
    for (int y = 0; y < 600; y += 3)
        for (int x : {0, izq - 4, der + 4, 899}) EXPECT_EQ(imagen.pixel(x, y), qRgb(255, 255, 255)) << x << "," << y;
    EXPECT_EQ(imagen.pixel(izq, 300), qRgb(192, 192, 192));
    // The outer piece of the noon line runs down to the bottom, red.
    const int centro = izq + static_cast<int>(Datos.CentroX);
    EXPECT_EQ(imagen.pixel(centro, Datos.MarcoAlto - 3), qRgb(255, 0, 0));
}
}  // namespace
