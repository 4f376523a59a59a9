// SPDX-License-Identifier: GPL-3.0-or-later
// The preview as a user feels it: from a slider's new value in the parameter window to the
// main window's picture painted again, through the windows' own events, at the window's size.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QSlider>
#include <QSpinBox>
#include <QTimer>

#include <cstdlib>
#include <string>

#include "data/Mensajes.h"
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

// The heaviest design drawn in a main window whose picture area is ancho x alto; then the
// month slider dragged one step at a time.
void ArrastraMes(benchmark::State& state, int ancho, int alto) {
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
            p->EdMes->setValue((++i % 2) ? 2 : 3);
            EsperaPintada(cuenta);
        }
        if (MainForm->Image1->Imagen().size() != QSize(ancho, alto) || !MainForm->EnVistaPrevia()) std::abort();
        MainForm->Image1->removeEventFilter(&cuenta);
    }
    EstableceFuncionMensaje({});
}
BENCHMARK_CAPTURE(ArrastraMes, pesado_1280x800, 1280, 800)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ArrastraMes, pesado_3840x2160, 3840, 2160)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ArrastraMes, pesado_5120x2880, 5120, 2880)->Unit(benchmark::kMillisecond);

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
