// SPDX-License-Identifier: GPL-3.0-or-later
// The preview as a user feels it: from a slider's new value in the parameter window to the
// main window's picture painted again, through the windows' own events, at the window's size.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QLineEdit>
#include <QSlider>
#include <QSpinBox>
#include <QTimer>

#include <cstdlib>
#include <string>

#include "data/Mensajes.h"
#include "data/SolPreciso.h"
#include "shell/Aplicacion.h"
#include "shell/VentanaPrincipal.h"
#include "windows/VentanaParametros.h"

namespace {

// Counts the paints of the main window's picture.
class TCuentaPintadas : public QObject {
public:
    long pintadas = 0;

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) ++pintadas;
        return false;
    }
};

// Events until the picture has been painted once more (a paint is handled before the filter
// sees the next event, so the one after it is the finished repaint).
void EsperaPintada(TCuentaPintadas& cuenta) {
    const long antes = cuenta.pintadas;
    for (int i = 0; i < 10000 && cuenta.pintadas == antes; ++i) QCoreApplication::processEvents();
    if (cuenta.pintadas == antes) std::abort();
}

// The heaviest design (changed by `ajusta` first) drawn in a main window whose picture area
// is ancho x alto; then `paso` run once per iteration, the picture painted again after it.
template <class Ajusta, class Paso>
void EnVentana(benchmark::State& state, int ancho, int alto, Ajusta ajusta, Paso paso) {
    EstableceFuncionMensaje([](const std::string&) {});
    {  // the windows go before the message function is put back
        const TAplicacion programa;
        TMainForm* MainForm = programa.Principal();
        MainForm->show();
        TCaracteristicas* p = programa.Parametros();
        p->show();
        p->EdPrecision2->setValue(9);
        p->EdSeparaciones2->setValue(4);
        p->EdMes->setValue(4);
        p->EdHoraInicio->setValue(4);
        p->EdHoraFinal->setValue(9);
        p->Inviernoprimavera2->setChecked(true);
        p->Veranootono2->setChecked(true);
        p->CheckHiperbolas->setChecked(true);
        p->CheckLineasCompletas->setChecked(false);
        ajusta(*p);
        p->BitBtn1Click();
        // The window grown until its picture has the size asked for.
        for (int i = 0; i < 3; ++i) {
            const QSize area = MainForm->Image1->size();
            MainForm->resize(MainForm->size() + QSize(ancho, alto) - area);
            QCoreApplication::processEvents();
        }
        MainForm->TemporizadorTamano->stop();
        MainForm->TamanoAsentado();
        if (MainForm->Image1->size() != QSize(ancho, alto)) std::abort();
        p->show();
        TCuentaPintadas cuenta;
        MainForm->Image1->installEventFilter(&cuenta);
        QCoreApplication::processEvents();
        int i = 0;
        for (auto _ : state) {
            paso(state, *MainForm, *p, ++i);
            EsperaPintada(cuenta);
        }
        if (MainForm->Image1->Imagen().size() != MainForm->Image1->size()) std::abort();
        MainForm->Image1->removeEventFilter(&cuenta);
    }
    EstableceFuncionMensaje({});
}

void SinCambios(TCaracteristicas&) {}

// The month slider dragged one step at a time.
void PasoMes(benchmark::State&, TMainForm&, TCaracteristicas& p, int i) { p.EdMes->setValue((i % 2) ? 2 : 3); }

void ArrastraMes(benchmark::State& state, int ancho, int alto) {
    EnVentana(state, ancho, alto, SinCambios, PasoMes);
}
BENCHMARK_CAPTURE(ArrastraMes, pesado_1280x800, 1280, 800)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ArrastraMes, pesado_3840x2160, 3840, 2160)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ArrastraMes, pesado_5120x2880, 5120, 2880)->Unit(benchmark::kMillisecond);

// "Sol verdadero" ticked on a program that has not computed a year yet (turned off and the
// years forgotten outside the timing).
void SolActivar(benchmark::State& state, int ancho, int alto) {
    EnVentana(state, ancho, alto, SinCambios, [](benchmark::State& s, TMainForm& m, TCaracteristicas& p, int) {
        s.PauseTiming();
        if (p.CheckSolPreciso->isChecked()) {
            TCuentaPintadas cuenta;
            m.Image1->installEventFilter(&cuenta);
            p.CheckSolPreciso->setChecked(false);
            EsperaPintada(cuenta);
            m.Image1->removeEventFilter(&cuenta);
        }
        TSolDelAnio::OlvidaAnios();
        s.ResumeTiming();
        p.CheckSolPreciso->setChecked(true);
    });
}
BENCHMARK_CAPTURE(SolActivar, activar_1280x800, 1280, 800)->Name("VentanaSolPreciso/activar_1280x800")->Unit(benchmark::kMillisecond);

// The year field stepped up, each year one not computed before.
void SolAnio(benchmark::State& state, int ancho, int alto) {
    EnVentana(
        state, ancho, alto, [](TCaracteristicas& p) { p.CheckSolPreciso->setChecked(true); },
        [](benchmark::State& s, TMainForm&, TCaracteristicas& p, int i) {
            if (i % 2000 == 1) {
                s.PauseTiming();
                TSolDelAnio::OlvidaAnios();
                s.ResumeTiming();
            }
            p.EdAnio->setValue(1000 + i % 2000);
        });
}
BENCHMARK_CAPTURE(SolAnio, anio_1280x800, 1280, 800)->Name("VentanaSolPreciso/anio_1280x800")->Unit(benchmark::kMillisecond);

// The heaviest design on a reclining, declining plane.
void Plano(TCaracteristicas& p) {
    p.EdInclinacion->setText(QStringLiteral("35"));
    p.EdDeclinacionUni->setText(QStringLiteral("40"));
}

// A step of the latitude typed into its box.
void PlanoLatitud(benchmark::State& state, int ancho, int alto) {
    EnVentana(state, ancho, alto, Plano, [](benchmark::State&, TMainForm&, TCaracteristicas& p, int i) {
        p.EdLatitudUni->setText((i % 2) ? QStringLiteral("41") : QStringLiteral("40"));
    });
}
BENCHMARK_CAPTURE(PlanoLatitud, latitud_1280x800, 1280, 800)->Name("VentanaPlano/latitud_1280x800")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PlanoLatitud, latitud_3840x2160, 3840, 2160)->Name("VentanaPlano/latitud_3840x2160")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PlanoLatitud, latitud_5120x2880, 5120, 2880)->Name("VentanaPlano/latitud_5120x2880")->Unit(benchmark::kMillisecond);

void PlanoMes(benchmark::State& state, int ancho, int alto) { EnVentana(state, ancho, alto, Plano, PasoMes); }
BENCHMARK_CAPTURE(PlanoMes, mes_3840x2160, 3840, 2160)->Name("VentanaPlano/mes_3840x2160")->Unit(benchmark::kMillisecond);

// The window made a few pixels larger each time (outside the timing, the old picture shown
// stretched meanwhile), then its first frame at the new size: the drawing on a bitmap of a
// size not drawn before, and the picture painted.
void PrimerFotograma(benchmark::State& state, int ancho, int alto) {
    EnVentana(state, ancho, alto, SinCambios, [ancho, alto](benchmark::State& s, TMainForm& m, TCaracteristicas&, int i) {
        s.PauseTiming();
        const int d = i % 16 - 15;
        for (int k = 0; k < 3 && m.Image1->size() != QSize(ancho + d, alto + d); ++k) {
            m.resize(m.size() + QSize(ancho + d, alto + d) - m.Image1->size());
            QCoreApplication::processEvents();
        }
        m.TemporizadorTamano->stop();
        s.ResumeTiming();
        m.TamanoAsentado();
        if (m.Image1->Imagen().size() != QSize(ancho + d, alto + d)) std::abort();
    });
}
BENCHMARK_CAPTURE(PrimerFotograma, pesado_5120x2880, 5120, 2880)->Name("VentanaPrimerFotograma/pesado_5120x2880")->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
