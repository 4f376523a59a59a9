// SPDX-License-Identifier: GPL-3.0-or-later
// How fast a dial is computed, drawn, replayed and exported.
#include <benchmark/benchmark.h>

#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "cli/Orden.h"
#include "data/Calculo.h"
#include "data/Datos.h"
#include "data/FicheroSol.h"
#include "data/Mensajes.h"
#include "drawing/Dibujo.h"
#include "drawing/Lienzo.h"
#include "drawing/LienzoPantalla.h"
#include "drawing/DibujoInterno.h"
#include "drawing/Plantilla.h"
#include "drawing/PlantillaFichero.h"
#include "drawing/VistaPrevia.h"
#include "data/Geometria.h"
#include "Disenos.h"
#include "RegistroPruebaDibujo.h"

namespace {

TParametrosReloj DisenoPorDefecto() { return TParametrosReloj{}; }

void Calcula(TParametrosReloj p) {
    ReiniciaDatos();
    if (!CalculaReloj(p)) std::abort();
}

// The screen target of ancho x alto onto a canvas or a bitmap.
TDispositivos DePantalla(int ancho, int alto, TLienzo* lienzo, QImage* imagen = nullptr) {
    TDispositivos d;
    d.anchoPantalla = ancho;
    d.altoPantalla = alto;
    d.lienzo = lienzo;
    d.imagen = imagen;
    return d;
}

// Draws nothing: what is left is the computation.
class TLienzoNulo : public TLienzo {
public:
    void PonAnchoPluma(int a) override { ancho_ = a; }
    void PonColorPluma(TColor c) override { color_ = c; }
    void PonEstiloPluma(EEstiloPluma) override {}
    int AnchoPluma() const override { return ancho_; }
    TColor ColorPluma() const override { return color_; }
    void PonBrocha(TColor) override {}
    void PonTamanoLetra(int) override {}
    void Linea(int, int, int, int) override { ++segmentos; }
    void Rectangulo(int, int, int, int) override {}
    void Texto(int, int, const std::string&) override {}
    long segmentos = 0;

private:
    int ancho_ = 1;
    TColor color_;
};

long CuentaLineas(const std::vector<TTrazo>& trazos) {
    long n = 0;
    for (const TTrazo& t : trazos) n += t.tipo == ETrazo::Linea;
    return n;
}

void BM_CalculaReloj(benchmark::State& state) {
    ReiniciaDatos();
    for (auto _ : state) {
        TParametrosReloj p;
        benchmark::DoNotOptimize(CalculaReloj(p));
    }
}
BENCHMARK(BM_CalculaReloj);

// Screen drawing onto a real bitmap, nothing kept from the drawing before.
void Pantalla(benchmark::State& state, TParametrosReloj p, int ancho, int alto) {
    Calcula(p);
    long segmentos = 0;
    for (auto _ : state) {
        VaciaCacheHoras();  // a drawing from scratch: the hour lines computed every time
        VaciaCapaPantalla();  // and every pixel painted
        QImage imagen;
        if (!DibujaReloj("pantalla", DePantalla(ancho, alto, nullptr, &imagen))) std::abort();
        benchmark::DoNotOptimize(imagen.constBits());
    }
    // Counting segments costs a recording pass: done once, outside the timing.
    TLienzoGrabador g;
    DibujaReloj("pantalla", DePantalla(ancho, alto, &g));
    segmentos = CuentaLineas(g.Trazos());
    state.counters["segmentos"] = static_cast<double>(segmentos);
}

// The recorded drawing replayed through canvas `L`, which lives until the painter ends (a
// canvas that gathers lines hands them over when it goes).
template <class L>
void ReproduceCon(benchmark::State& state, TParametrosReloj p, int ancho, int alto) {
    Calcula(p);
    TLienzoGrabador g;
    if (!DibujaReloj("pantalla", DePantalla(ancho, alto, &g))) std::abort();
    const std::vector<TTrazo> trazos = g.Trazos();
    for (auto _ : state) {
        QImage imagen(ancho, alto, QImage::Format_RGB32);
        imagen.fill(Qt::white);
        QPainter pintor(&imagen);
        {
            L lienzo(pintor);
            Reproduce(trazos, lienzo);
        }
        pintor.end();
        benchmark::DoNotOptimize(imagen.constBits());
    }
    state.counters["segmentos"] = static_cast<double>(CuentaLineas(trazos));
}

// The same drawing replayed one call at a time: the floor that drawing could reach.
void Reproduccion(benchmark::State& state, TParametrosReloj p, int ancho, int alto) {
    ReproduceCon<TLienzoPintor>(state, p, ancho, alto);
}

// The same replay through the screen's canvas, which gathers the lines per pen.
void ReproduccionJunta(benchmark::State& state, TParametrosReloj p, int ancho, int alto) {
    ReproduceCon<TLienzoPantalla>(state, p, ancho, alto);
}

// An empty bitmap of the size: what every drawing pays before its first line.
void Fondo(benchmark::State& state, int ancho, int alto) {
    for (auto _ : state) {
        QImage imagen(ancho, alto, QImage::Format_RGB32);
        imagen.fill(Qt::white);
        benchmark::DoNotOptimize(imagen.constBits());
    }
}

// The date lines labelled, a drawing from scratch: the southern dial just past the tropic
// (where the lines run long across the face) and the same at 40°.
TParametrosReloj DisenoRotulos(const char* latitud, const char* decimales) {
    TParametrosReloj p;
    p.EdLatitudUni = latitud;
    p.EdLatitudDec = decimales;
    p.N = false;
    p.S = true;
    p.EdLongitudUni = "151";
    p.EdLongitudDec = "19";
    p.E = true;
    p.W = false;
    p.EdDeclinacionUni = "26";
    p.ED = false;
    p.WD = true;
    p.EdZona = "Australia/Sydney";
    p.EdMeridiano = 150.0;
    p.EdAdelantoInvierno = 600;
    p.EdAdelantoVerano = 660;
    p.CheckRotulos = true;
    return p;
}
BENCHMARK_CAPTURE(Pantalla, tropico_1280x800, DisenoRotulos("23", "6"), 1280, 800)->Name("Rotulos/tropico_1280x800")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Pantalla, templado_1280x800, DisenoRotulos("40", "0"), 1280, 800)->Name("Rotulos/templado_1280x800")->Unit(benchmark::kMillisecond);

// The command line's --png of the heaviest design, the file written (its three result lines
// sent to /dev/null).
void Png(benchmark::State& state, int ancho, int alto) {
    QTemporaryDir carpeta;
    const std::string ruta = (carpeta.path() + QStringLiteral("/reloj.png")).toStdString();
    const std::string lienzo = std::to_string(ancho) + "x" + std::to_string(alto);
    std::vector<std::string> args = {"orvanto-cli",         "EdPrecision2=9",   "EdSeparaciones2=4",   "EdMes=4",
                                     "EdHoraInicio=4",      "EdHoraFinal=9",    "Inviernoprimavera2=1", "Veranootono2=1",
                                     "CheckHiperbolas=1",   "CheckLineasCompletas=0", "--lienzo", lienzo, "--png", ruta};
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    std::fflush(stdout);
    const int salida = dup(1);
    const int nulo = open("/dev/null", O_WRONLY);
    dup2(nulo, 1);
    for (auto _ : state) {
        if (EjecutaOrden(static_cast<int>(argv.size()), argv.data()) != 0) std::abort();
    }
    std::fflush(stdout);
    dup2(salida, 1);
    close(nulo);
    close(salida);
    state.counters["bytes"] = static_cast<double>(QFileInfo(QString::fromStdString(ruta)).size());
}
BENCHMARK_CAPTURE(Png, pesado_5120x2880, 5120, 2880)->Name("Png/pesado_5120x2880")->Unit(benchmark::kMillisecond);

// The computation alone: a canvas that discards everything, nothing kept.
void SoloCalculo(benchmark::State& state, TParametrosReloj p, int ancho, int alto) {
    Calcula(p);
    long segmentos = 0;
    for (auto _ : state) {
        VaciaCacheHoras();
        TLienzoNulo nulo;
        if (!DibujaReloj("pantalla", DePantalla(ancho, alto, &nulo))) std::abort();
        segmentos = nulo.segmentos;
    }
    state.counters["segmentos"] = static_cast<double>(segmentos);
}

BENCHMARK_CAPTURE(Pantalla, defecto_1280x800, DisenoPorDefecto(), 1280, 800)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Pantalla, pesado_1280x800, DisenoPesado(), 1280, 800)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Pantalla, pesado_3840x2160, DisenoPesado(), 3840, 2160)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Reproduccion, defecto_1280x800, DisenoPorDefecto(), 1280, 800)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Reproduccion, pesado_1280x800, DisenoPesado(), 1280, 800)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Reproduccion, pesado_3840x2160, DisenoPesado(), 3840, 2160)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ReproduccionJunta, pesado_1280x800, DisenoPesado(), 1280, 800)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ReproduccionJunta, pesado_3840x2160, DisenoPesado(), 3840, 2160)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Fondo, 1280x800, 1280, 800)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Fondo, 3840x2160, 3840, 2160)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SoloCalculo, defecto_1280x800, DisenoPorDefecto(), 1280, 800)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SoloCalculo, pesado_1280x800, DisenoPesado(), 1280, 800)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SoloCalculo, pesado_3840x2160, DisenoPesado(), 3840, 2160)->Unit(benchmark::kMillisecond);

// One change in the parameter window to the redrawn preview bitmap: the latitude's decimals
// typed anew, computed and drawn from a copy of the design (every curve computed again).
void VistaPreviaLatitud(benchmark::State& state, TParametrosReloj p, int ancho, int alto) {
    Calcula(p);
    VaciaCacheHoras();
    VaciaCapaPantalla();
    TDibujoPantalla d;
    std::string motivo;
    int i = 0;
    for (auto _ : state) {
        p.EdLatitudDec = (++i % 2) ? "41" : "40";
        if (!DibujaVistaPrevia(p, ancho, alto, d, motivo)) std::abort();
        benchmark::DoNotOptimize(d.imagen.constBits());
    }
}
BENCHMARK_CAPTURE(VistaPreviaLatitud, defecto_1280x800, DisenoPorDefecto(), 1280, 800)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(VistaPreviaLatitud, pesado_1280x800, DisenoPesado(), 1280, 800)->Unit(benchmark::kMillisecond);

// A preview frame as the window makes it while the month slider is dragged: the parameters
// computed on a copy and drawn at the area's size, the frame shown until the next one comes
// and then handed back, as the main window's picture does.
void VistaPrevia(benchmark::State& state, TParametrosReloj p, int ancho, int alto) {
    Calcula(p);
    VaciaCacheHoras();
    VaciaCapaPantalla();
    TDibujoPantalla mostrado;
    std::string motivo;
    int i = 0;
    for (auto _ : state) {
        p.EdMes = (++i % 2) ? 2 : 3;
        TDibujoPantalla d;
        if (!DibujaVistaPrevia(p, ancho, alto, d, motivo)) std::abort();
        DevuelveBitmap(std::move(mostrado.imagen));
        mostrado = std::move(d);
        benchmark::DoNotOptimize(mostrado.imagen.constBits());
    }
    const TEstadoCacheHoras e = EstadoCacheHoras();
    state.counters["horas_calculadas"] = static_cast<double>(e.calculos);
}
// Where a screen drawing's painting goes: the recorded calls of one layer ("fondo", "marco",
// "fechas", "horas", ...) painted alone, with the pen they start from, through the screen's
// canvas onto a white bitmap; layer range(0) of the layers in drawing order.
void CapaPintada(benchmark::State& state, TParametrosReloj p, int ancho, int alto) {
    Calcula(p);
    TLienzoGrabador g;
    TContextoDibujo c = ContextoDeDatos(EDestino::Pantalla, DePantalla(ancho, alto, &g));
    c.avisoCapa = [&g](const std::string& capa) { g.Marca(capa); };
    if (!DibujaReloj(c)) std::abort();
    const std::vector<TTrazo>& todos = g.Trazos();
    std::vector<std::size_t> marcas;
    for (std::size_t i = 0; i < todos.size(); ++i)
        if (todos[i].tipo == ETrazo::Marca) marcas.push_back(i);
    const auto n = static_cast<std::size_t>(state.range(0));
    if (n >= marcas.size()) {
        state.SkipWithError("no such layer");
        return;
    }
    const std::size_t desde = marcas[n], hasta = n + 1 < marcas.size() ? marcas[n + 1] : todos.size();
    const std::vector<TTrazo> capa(todos.begin() + static_cast<std::ptrdiff_t>(desde),
                                   todos.begin() + static_cast<std::ptrdiff_t>(hasta));
    const TTrazo& inicio = todos[desde];
    QImage imagen(ancho, alto, QImage::Format_RGB32);
    for (auto _ : state) {
        state.PauseTiming();
        imagen.fill(Qt::white);
        state.ResumeTiming();
        QPainter pintor(&imagen);
        {
            TLienzoPantalla lienzo(pintor);
            lienzo.PonAnchoPluma(inicio.ancho);
            lienzo.PonColorPluma(inicio.color);
            lienzo.PonEstiloPluma(inicio.estilo);
            lienzo.PonBrocha(inicio.brocha);
            lienzo.PonTamanoLetra(inicio.letra);
            Reproduce(capa, lienzo);
        }
        pintor.end();
        benchmark::DoNotOptimize(imagen.constBits());
    }
    state.SetLabel(inicio.texto);
    state.counters["segmentos"] = static_cast<double>(CuentaLineas(capa));
    long textos = 0;
    for (const TTrazo& t : capa) textos += t.tipo == ETrazo::Texto;
    state.counters["textos"] = static_cast<double>(textos);
}
BENCHMARK_CAPTURE(CapaPintada, pesado_3840x2160, DisenoPesado(), 3840, 2160)->DenseRange(0, 7)->Unit(benchmark::kMillisecond);

BENCHMARK_CAPTURE(VistaPrevia, defecto_1280x800, DisenoPorDefecto(), 1280, 800)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(VistaPrevia, pesado_1280x800, DisenoPesado(), 1280, 800)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(VistaPrevia, pesado_3840x2160, DisenoPesado(), 3840, 2160)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(VistaPrevia, pesado_5120x2880, DisenoPesado(), 5120, 2880)->Unit(benchmark::kMillisecond);

// The record drawn again after only the canvas changed: the area widened and narrowed by 40
// pixels along the side that does not limit the frame, so the frame keeps its size and only
// moves; the bitmap is handed back as the main window does.
void Redibujo(benchmark::State& state, TParametrosReloj p, int ancho, int alto) {
    Calcula(p);
    VaciaCacheHoras();
    VaciaCapaPantalla();
    const long pintadas = EstadoCapaPantalla().pintadas;
    QImage mostrada;
    int i = 0;
    std::int32_t marco[2] = {0, 0};
    for (auto _ : state) {
        const int a = (++i % 2) ? ancho : ancho + 40;
        QImage imagen;
        if (!DibujaReloj("pantalla", DePantalla(a, alto, nullptr, &imagen))) std::abort();
        DevuelveBitmap(std::move(mostrada));
        mostrada = std::move(imagen);
        benchmark::DoNotOptimize(mostrada.constBits());
        if (i <= 2) {
            if (i == 2 && (Datos.MarcoAncho != marco[0] || Datos.MarcoAlto != marco[1])) std::abort();
            marco[0] = Datos.MarcoAncho;
            marco[1] = Datos.MarcoAlto;
        }
    }
    const TEstadoCacheHoras e = EstadoCacheHoras();
    state.counters["horas_calculadas"] = static_cast<double>(e.calculos);
    // Every redraw but the first takes the last bitmap's pixels instead of painting them.
    state.counters["pintadas"] = static_cast<double>(EstadoCapaPantalla().pintadas - pintadas);
}
BENCHMARK_CAPTURE(Redibujo, pesado_1280x800, DisenoPesado(), 1280, 800)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Redibujo, pesado_3840x2160, DisenoPesado(), 3840, 2160)->Unit(benchmark::kMillisecond);

void BM_ImpresoraPdf(benchmark::State& state) {
    Calcula(DisenoPesado());
    QTemporaryDir carpeta;
    long segmentos = 0;
    for (auto _ : state) {
        QPrinter impresora(QPrinter::HighResolution);
        impresora.setOutputFormat(QPrinter::PdfFormat);
        impresora.setResolution(300);
        impresora.setPageSize(QPageSize(QPageSize::A4));
        impresora.setPageOrientation(QPageLayout::Portrait);
        impresora.setFullPage(true);
        impresora.setOutputFileName(carpeta.filePath("b.pdf"));
        TDispositivos d;
        d.impresora = &impresora;
        if (!DibujaReloj("impresora", d)) std::abort();
    }
    TLienzoGrabador g;
    TDispositivos d;
    d.lienzo = &g;
    DibujaReloj("impresora", d);
    segmentos = CuentaLineas(g.Trazos());
    state.counters["segmentos"] = static_cast<double>(segmentos);
}
BENCHMARK(BM_ImpresoraPdf)->Unit(benchmark::kMillisecond);

void BM_ExportaDxf(benchmark::State& state) {
    Calcula(DisenoPesado());
    {
        TLienzoNulo nulo;
        TDispositivos d;
        d.lienzo = &nulo;
        DibujaReloj("pantalla", d);  // the frame the export reuses
    }
    std::string texto;
    for (auto _ : state) {
        std::ostringstream dxf;
        TDispositivos d;
        d.dxf = &dxf;
        if (!DibujaReloj("DXF", d)) std::abort();
        texto = dxf.str();
    }
    // Every segment writes its two vertices.
    long vertices = 0;
    for (std::size_t i = texto.find("\r\nVERTEX\r\n"); i != std::string::npos; i = texto.find("\r\nVERTEX\r\n", i + 1))
        ++vertices;
    state.counters["segmentos"] = static_cast<double>(vertices / 2);
    state.counters["bytes"] = static_cast<double>(texto.size());
}
BENCHMARK(BM_ExportaDxf)->Unit(benchmark::kMillisecond);

// The real-size template of the default dial (140 x 100 cm): as A4 sheets and as one SVG.
void BM_Plantilla(benchmark::State& state, bool svg) {
    Calcula(DisenoPorDefecto());
    std::string bytes;
    for (auto _ : state) {
        if (!HazPlantilla(svg, false, bytes)) std::abort();
    }
    state.counters["bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK_CAPTURE(BM_Plantilla, pdf, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Plantilla, svg, true)->Unit(benchmark::kMillisecond);

// A template PDF of a dial of anchura x altura cm, to see how its cost grows with the sheets.
void Plantilla(benchmark::State& state, const char* anchura, const char* altura) {
    TParametrosReloj p;
    p.EdAnchura = anchura;
    p.EdAltura = altura;
    Calcula(p);
    TCara cara;
    if (!DibujaCara(cara, false)) std::abort();
    const double hojas = static_cast<double>(CortaEnHojas(cara).hojas.size());
    std::string bytes;
    for (auto _ : state) {
        if (!HazPlantilla(false, false, bytes)) std::abort();
    }
    state.counters["hojas"] = hojas;
    state.counters["bytes"] = static_cast<double>(bytes.size());
    state.counters["s_por_hoja"] = benchmark::Counter(hojas, benchmark::Counter::kIsIterationInvariantRate |
                                                                  benchmark::Counter::kInvert);
}
BENCHMARK_CAPTURE(Plantilla, pdf_50, "150", "100")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Plantilla, pdf_400, "420", "300")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Plantilla, pdf_900, "620", "450")->Unit(benchmark::kMillisecond);

void BM_FicheroSol(benchmark::State& state) {
    Calcula(DisenoPorDefecto());
    QTemporaryDir carpeta;
    const std::string ruta = carpeta.filePath("b.sol").toStdString();
    for (auto _ : state) {
        GrabaFicheroSol(ruta);
        LeeFicheroSol(ruta);
    }
}
BENCHMARK(BM_FicheroSol)->Unit(benchmark::kMicrosecond);

// The usual table, then the ratios of each drawing to its replay floor from the same run
// (medians when the run has repetitions).
class TInforme : public benchmark::ConsoleReporter {
public:
    TInforme() : benchmark::ConsoleReporter(OO_Tabular) {}
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) {
            if (r.error_occurred) continue;
            // With repetitions the median replaces the single runs, which come first.
            if (r.run_type == Run::RT_Aggregate && r.aggregate_name != "median") continue;
            tiempos_[r.run_name.function_name] = r.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(r.time_unit);
        }
        benchmark::ConsoleReporter::ReportRuns(runs);
    }
    void Finalize() override {
        benchmark::ConsoleReporter::Finalize();
        bool cabecera = false;
        for (const char* caso : {"defecto_1280x800", "pesado_1280x800", "pesado_3840x2160"}) {
            const std::string c = caso;
            const auto suelo = tiempos_.find("Reproduccion/" + c);
            if (suelo == tiempos_.end() || suelo->second <= 0.0) continue;
            if (!cabecera) {
                GetOutputStream() << "\nRatio to the replay floor   drawing/replay   computation/replay\n";
                cabecera = true;
            }
            char linea[160];
            const auto pantalla = tiempos_.find("Pantalla/" + c), calculo = tiempos_.find("SoloCalculo/" + c);
            const auto ratio = [&](auto it) { return it == tiempos_.end() ? -1.0 : it->second / suelo->second; };
            std::snprintf(linea, sizeof linea, "%-27s %14.2f %20.3f\n", caso, ratio(pantalla), ratio(calculo));
            GetOutputStream() << linea;
        }
        // The preview and the redraw against the same floor, and what the larger screens cost.
        const auto tiempo = [&](const std::string& n) {
            const auto it = tiempos_.find(n);
            return it == tiempos_.end() ? -1.0 : it->second;
        };
        bool otra = false;
        for (const char* caso : {"pesado_1280x800", "pesado_3840x2160"}) {
            const double suelo = tiempo(std::string("Reproduccion/") + caso);
            if (suelo <= 0.0) continue;
            if (!otra) {
                GetOutputStream() << "\nRatio to the replay floor   preview/replay   redraw/replay\n";
                otra = true;
            }
            const double v = tiempo(std::string("VistaPrevia/") + caso), r = tiempo(std::string("Redibujo/") + caso);
            char linea[160];
            std::snprintf(linea, sizeof linea, "%-27s %14.2f %15.2f\n", caso, v < 0 ? -1.0 : v / suelo,
                          r < 0 ? -1.0 : r / suelo);
            GetOutputStream() << linea;
        }
        const double v4k = tiempo("VistaPrevia/pesado_3840x2160"), v5k = tiempo("VistaPrevia/pesado_5120x2880");
        if (v4k > 0.0 && v5k > 0.0) {
            char linea[160];
            std::snprintf(linea, sizeof linea, "Preview 5120x2880 / 3840x2160: %.2f\n", v5k / v4k);
            GetOutputStream() << linea;
        }
    }

private:
    std::map<std::string, double> tiempos_;
};

}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QGuiApplication app(argc, argv);
    EstableceFuncionMensaje([](const std::string&) {});
    // Another output format asked for on the command line: the library's own reporter.
    bool consola = true;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a.rfind("--benchmark_format=", 0) == 0 && a != "--benchmark_format=console") consola = false;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    if (consola) {
        TInforme informe;
        benchmark::RunSpecifiedBenchmarks(&informe);
    } else {
        benchmark::RunSpecifiedBenchmarks();
    }
    benchmark::Shutdown();
    return 0;
}
