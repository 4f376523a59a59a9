// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/Aplicacion.h"

#include <QApplication>
#include <QCoreApplication>
#include <QIcon>

#include <cstdio>
#include <cstring>

#include "data/Mensajes.h"
#include "idioma/Ajustes.h"
#include "idioma/Idioma.h"
#include "shell/About.h"
#include "shell/Dialogos.h"
#include "shell/Escritorio.h"
#include "shell/Presentacion.h"
#include "shell/VentanaPrincipal.h"
#include "tools/VentanaEcuacionTiempo.h"
#include "tools/VentanaMapa.h"
#include "tools/VentanaPared.h"
#include "tools/VentanaSombra.h"
#include "windows/VentanaParametros.h"
#include "Version.h"

// The pictures and help pages live in a static library: pull them in by name.
static void IniciaRecursos() { Q_INIT_RESOURCE(ventanas); }

void PreparaAplicacion(QApplication& app) {
    IniciaRecursos();
    app.setApplicationName(QStringLiteral("orvanto"));
    app.setApplicationVersion(QStringLiteral(ORVANTO_VERSION));
    // desktops match the window to its launcher and icon by this name
    QGuiApplication::setDesktopFileName(QStringLiteral("org.orvanto.Orvanto"));
    InstalaIdioma(app, IdiomaDeLaVentana());
    // Closing the splash ends the program, not the closing of whichever window was last.
    app.setQuitOnLastWindowClosed(false);
    app.setWindowIcon(QIcon(QStringLiteral(":/imagenes/icono.png")));
    EstableceFuncionMensaje([](const std::string& texto) { MuestraCajaMensaje(QString::fromStdString(texto)); });
    EstableceAvisoAjustes([](const QString& texto) { MuestraCajaMensaje(texto); });
}

int RespondeOpciones(int argc, char** argv) {
    if (argc < 2) return -1;
    const bool ayuda = std::strcmp(argv[1], "--help") == 0;
    const bool version = std::strcmp(argv[1], "--version") == 0;
    if ((!ayuda && !version) || argc > 2) return -1;
    // The catalogue needs an application object; this one needs no display.
    int n = 1;
    QCoreApplication nucleo(n, argv);
    InstalaIdioma(nucleo, IdiomaDelSistema());
    if (version) {
        std::fputs("orvanto " ORVANTO_VERSION "\n", stdout);
        return 0;
    }
    const QString texto = QCoreApplication::translate(
        "Aplicacion",
        "Uso: orvanto [FICHERO.sol]\n"
        "     orvanto --help | --version\n"
        "\n"
        "Diseña relojes de sol de estilo polar en paredes y en cualquier otro plano, y relojes\n"
        "analemáticos, en cualquier lugar. Con FICHERO.sol abre ese diseño al\n"
        "empezar, lo calcula y lo dibuja. Sin él, abre la ventana de parámetros.\n"
        "Admite las opciones comunes de Qt (-platform, -style, -reverse...).\n"
        "Para guiones y trabajo por lotes: orvanto-cli --help.\n");
    std::fputs(texto.toLocal8Bit().constData(), stdout);
    return 0;
}

TAplicacion::TAplicacion() {
    IniciaRecursos();
    carga_ = new Tcarga;
    parametros_ = new TCaracteristicas;
    principal_ = new TMainForm(parametros_);
    acercaDe_ = new TAboutBox;
    mapa_ = new Tmap;
    mapa_->EstableceVentanaParametros(parametros_);
    pared_ = new Tfrm_pared;
    pared_->EstableceVentanaParametros(parametros_);
    tiempo_ = new Tfrm_Tiempo;
    sombra_ = new Tfrm_Sombra;

    carga_->EstableceVentanas(principal_, parametros_);
    carga_->AlCerrar = [] { QCoreApplication::quit(); };
    principal_->EstableceAcercaDe(acercaDe_);
    principal_->EstableceHerramientas(pared_, tiempo_);
    principal_->EstableceSombra(sombra_);
    principal_->AlCerrar = [this] {
        if (carga_) carga_->close();
    };
    parametros_->MuestraMapa = [this] { MuestraModal(mapa_); };
}

TAplicacion::~TAplicacion() {
    // the simulator tells the main window when it goes; here it goes quietly first
    sombra_->MuestraSombra = nullptr;
    sombra_->MarcoCm = nullptr;
    sombra_->OcultaSombra = nullptr;
    delete sombra_;
    sombra_ = nullptr;
    // the main window goes before the parameter window, which it holds
    principal_->AlCerrar = nullptr;
    delete principal_;
    principal_ = nullptr;
    delete tiempo_;
    delete pared_;
    delete mapa_;
    delete acercaDe_;
    parametros_->MuestraMapa = nullptr;
    delete parametros_;
    delete carga_;
}
