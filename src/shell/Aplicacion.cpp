// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/Aplicacion.h"

#include <QApplication>
#include <QIcon>

#include "data/Mensajes.h"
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
    CargaTraduccionQt(app);
    // Closing the splash ends the program, not the closing of whichever window was last.
    app.setQuitOnLastWindowClosed(false);
    app.setWindowIcon(QIcon(QStringLiteral(":/imagenes/icono.png")));
    EstableceFuncionMensaje([](const std::string& texto) { MuestraCajaMensaje(QString::fromStdString(texto)); });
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
