#include <QGuiApplication>

#include <clocale>
#include <cstdio>
#include <cstdlib>

#include "cli/Orden.h"

namespace {
// Standard error carries the program's own messages only; Qt's warnings about the
// environment (no runtime folder, no display) are not the user's business here.
void SoloErroresGraves(QtMsgType tipo, const QMessageLogContext&, const QString& texto) {
    if (tipo == QtCriticalMsg || tipo == QtFatalMsg) std::fprintf(stderr, "%s\n", qPrintable(texto));
}
}  // namespace

int main(int argc, char** argv) {
    qInstallMessageHandler(SoloErroresGraves);
    // The command line never opens a window.
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication app(argc, argv);
    // Qt sets the locale from the environment; numbers are formatted without it anyway.
    std::setlocale(LC_NUMERIC, "C");
    return EjecutaOrden(argc, argv);
}
