// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/Aplicacion.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QEventLoop>
#include <QMessageBox>
#include <QPointer>

#include "data/Mensajes.h"
#include "idioma/Idioma.h"
#include "windows/VentanaParametros.h"
#include "shell/About.h"
#include "shell/Escritorio.h"
#include "shell/VentanaPrincipal.h"
#include "shell/Presentacion.h"
#include "tools/VentanaSombra.h"
#include "Version.h"

#include <cstdio>
#include <cstring>

#if __has_include("tools/VentanaMapa.h")
#include "tools/VentanaMapa.h"
#define ORVANTO_HAY_MAPA 1
#endif
#if __has_include("tools/VentanaPared.h")
#include "tools/VentanaPared.h"
#define ORVANTO_HAY_PARED 1
#endif
#if __has_include("tools/VentanaEcuacionTiempo.h")
#include "tools/VentanaEcuacionTiempo.h"
#define ORVANTO_HAY_TIEMPO 1
#endif

const QString TituloAplicacion = QStringLiteral("orvanto v" ORVANTO_VERSION);
const QString NombreEscritorio = QStringLiteral("org.orvanto.Orvanto");
QString ArchivoAyuda;

Tcarga* carga = nullptr;
TCaracteristicas* Caracteristicas = nullptr;
TMainForm* MainForm = nullptr;
TAboutBox* AboutBox = nullptr;
QWidget* VentanaMapa = nullptr;
QWidget* frm_pared = nullptr;
QWidget* frm_Tiempo = nullptr;
Tfrm_Sombra* frm_Sombra = nullptr;

void MuestraCajaMensaje(const QString& texto) {
    QWidget* padre = QApplication::activeModalWidget();
    if (!padre) padre = QApplication::activeWindow();
    // the lower layers speak Spanish: their messages are put into the window's language here
    QMessageBox caja(QMessageBox::NoIcon, TituloAplicacion, TraduceMensaje(texto), QMessageBox::Ok, padre);
    caja.setObjectName(QStringLiteral("CajaMensaje"));
    // above the windows that stay on top, or it could open hidden behind them
    caja.setWindowFlag(Qt::WindowStaysOnTopHint);
    caja.exec();
}

// The pictures and help pages live in a static library: pull them in by name.
static void IniciaRecursos() { Q_INIT_RESOURCE(ventanas); }

void PreparaAplicacion(QApplication& app) {
    IniciaRecursos();
    app.setApplicationName(QStringLiteral("orvanto"));
    app.setApplicationVersion(QStringLiteral(ORVANTO_VERSION));
    ArchivoAyuda = QStringLiteral("Helpsol.hlp");
    // desktops match the window to its launcher and icon by this name
    QGuiApplication::setDesktopFileName(NombreEscritorio);
    InstalaIdioma(app, IdiomaDeLaVentana());
    // Closing the splash ends the program, not the closing of whichever window was last.
    app.setQuitOnLastWindowClosed(false);
    app.setWindowIcon(QIcon(QStringLiteral(":/imagenes/icono.png")));
    EstableceFuncionMensaje([](const std::string& texto) { MuestraCajaMensaje(QString::fromStdString(texto)); });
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
            "Diseña relojes de sol verticales de estilo polar. Con FICHERO.sol abre ese diseño al\n"
            "empezar, lo calcula y lo dibuja. Sin él, abre la ventana de parámetros.\n"
            "Admite las opciones comunes de Qt (-platform, -style, -reverse...).\n"
            "Para guiones y trabajo por lotes: orvanto-cli --help.\n");
    std::fputs(texto.toLocal8Bit().constData(), stdout);
    return 0;
}

namespace {
// A tool whose own window is not part of this build yet.
[[maybe_unused]] QWidget* VentanaVacia(const char* nombre, const QString& titulo) {
    auto* w = new QWidget;
    w->setObjectName(QString::fromLatin1(nombre));
    w->setWindowTitle(titulo);
    w->resize(400, 300);
    return w;
}
}  // namespace

void CreaVentanas() {
    IniciaRecursos();
    if (ArchivoAyuda.isEmpty()) ArchivoAyuda = QStringLiteral("Helpsol.hlp");
    carga = new Tcarga;
    Caracteristicas = new TCaracteristicas;
    MainForm = new TMainForm(Caracteristicas);
    AboutBox = new TAboutBox;
#ifdef ORVANTO_HAY_MAPA
    auto* mapa = new Tmap;
    mapa->EstableceVentanaParametros(Caracteristicas);
    VentanaMapa = mapa;
#else
    VentanaMapa = VentanaVacia("map", QStringLiteral("Mapa"));
#endif
#ifdef ORVANTO_HAY_PARED
    auto* pared = new Tfrm_pared;
    pared->EstableceVentanaParametros(Caracteristicas);
    frm_pared = pared;
#else
    frm_pared = VentanaVacia("frm_pared", QStringLiteral("Declinación de la pared"));
#endif
#ifdef ORVANTO_HAY_TIEMPO
    frm_Tiempo = new Tfrm_Tiempo;
#else
    frm_Tiempo = VentanaVacia("frm_Tiempo", QStringLiteral("Ecuación del tiempo"));
#endif

    frm_Sombra = new Tfrm_Sombra;

    carga->EstableceVentanas(MainForm, Caracteristicas);
    carga->AlCerrar = [] { QCoreApplication::quit(); };
    MainForm->EstableceAcercaDe(AboutBox);
    MainForm->EstableceHerramientas(frm_pared, frm_Tiempo);
    MainForm->EstableceSombra(frm_Sombra);
    MainForm->AlCerrar = [] {
        if (carga) carga->close();
    };
    Caracteristicas->MuestraMapa = [] { MuestraModal(VentanaMapa); };
}

void DestruyeVentanas() {
    // the simulator tells the main window when it goes; here it goes quietly first
    if (frm_Sombra) {
        frm_Sombra->MuestraSombra = nullptr;
        frm_Sombra->OcultaSombra = nullptr;
    }
    delete frm_Sombra;
    frm_Sombra = nullptr;
    // the main window goes first: it holds the drawing's hooks
    delete MainForm;
    MainForm = nullptr;
    delete frm_Tiempo;
    frm_Tiempo = nullptr;
    delete frm_pared;
    frm_pared = nullptr;
    delete VentanaMapa;
    VentanaMapa = nullptr;
    delete AboutBox;
    AboutBox = nullptr;
    delete Caracteristicas;
    Caracteristicas = nullptr;
    delete carga;
    carga = nullptr;
}

namespace {
class TEsperaOculta : public QObject {
public:
    explicit TEsperaOculta(QEventLoop* bucle) : bucle_(bucle) {}
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Hide || e->type() == QEvent::Close) bucle_->quit();
        return QObject::eventFilter(o, e);
    }

private:
    QEventLoop* bucle_;
};
}  // namespace

void MuestraModal(QWidget* ventana) {
    if (!ventana) return;
    // opened from a window that stays on top, it must too, or it would open behind it
    if (QWidget* activa = QApplication::activeWindow();
        activa && activa != ventana && (activa->windowFlags() & Qt::WindowStaysOnTopHint))
        ventana->setWindowFlag(Qt::WindowStaysOnTopHint, true);
    if (auto* d = qobject_cast<QDialog*>(ventana)) {
        if (d->isVisible()) d->hide();  // shown non-modally before: becomes modal now
        d->exec();
        return;
    }
    if (ventana->isVisible()) ventana->hide();
    ventana->setWindowModality(Qt::ApplicationModal);
    QPointer<QWidget> guarda(ventana);
    QEventLoop bucle;
    TEsperaOculta espera(&bucle);
    ventana->installEventFilter(&espera);
    ventana->show();
    ventana->raise();
    ventana->activateWindow();
    bucle.exec(QEventLoop::DialogExec);
    if (guarda) {
        guarda->removeEventFilter(&espera);
        guarda->setWindowModality(Qt::NonModal);
    }
}
