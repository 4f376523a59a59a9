#include <QGuiApplication>

#include <clocale>
#include <cstdlib>

#include "cli/Orden.h"

int main(int argc, char** argv) {
    // The command line never opens a window.
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication app(argc, argv);
    // Qt sets the locale from the environment; numbers are formatted without it anyway.
    std::setlocale(LC_NUMERIC, "C");
    return EjecutaOrden(argc, argv);
}
