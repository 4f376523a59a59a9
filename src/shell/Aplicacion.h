// SPDX-License-Identifier: GPL-3.0-or-later
// The program: the settings the entry point makes, and the one object that creates the
// windows at start, wires them together and ends them.
#pragma once

class QApplication;
class QWidget;
class Tcarga;
class TCaracteristicas;
class TMainForm;
class TAboutBox;
class Tmap;
class Tfrm_pared;
class Tfrm_Tiempo;
class Tfrm_Sombra;

// Title, resources, language, desktop file name, message boxes for the lower layers' messages.
void PreparaAplicacion(QApplication& app);
// "--help" or "--version" as the only argument: prints the answer on standard output, in the
// system's language, and gives the exit status 0; anything else gives -1 and the program
// starts. Needs no display: it runs before the application object exists.
int RespondeOpciones(int argc, char** argv);

// The windows of one run, created hidden in their order (splash, parameter window, main
// window, about box, map, wall-declination tool, equation-of-time chart, shadow simulator) and
// ended together. The main window holds the current design.
class TAplicacion {
public:
    TAplicacion();
    ~TAplicacion();
    TAplicacion(const TAplicacion&) = delete;
    TAplicacion& operator=(const TAplicacion&) = delete;

    Tcarga* Presentacion() const { return carga_; }
    TCaracteristicas* Parametros() const { return parametros_; }
    TMainForm* Principal() const { return principal_; }
    TAboutBox* AcercaDe() const { return acercaDe_; }
    Tmap* Mapa() const { return mapa_; }
    Tfrm_pared* Pared() const { return pared_; }
    Tfrm_Tiempo* Tiempo() const { return tiempo_; }
    Tfrm_Sombra* Sombra() const { return sombra_; }

private:
    Tcarga* carga_ = nullptr;
    TCaracteristicas* parametros_ = nullptr;
    TMainForm* principal_ = nullptr;
    TAboutBox* acercaDe_ = nullptr;
    Tmap* mapa_ = nullptr;
    Tfrm_pared* pared_ = nullptr;
    Tfrm_Tiempo* tiempo_ = nullptr;
    Tfrm_Sombra* sombra_ = nullptr;
};
