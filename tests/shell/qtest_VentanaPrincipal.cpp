// SPDX-License-Identifier: GPL-3.0-or-later
// The main window and its commands, with every window of the program created as at start.
#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QLineEdit>
#include <QPrinter>
#include <QProgressBar>
#include <QRadioButton>
#include <QStatusBar>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QTextBrowser>
#include <QTimer>
#include <QWindow>
#include <QToolButton>
#include <QtTest>

#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "components/PanelDegradado.h"
#include "data/Calculo.h"
#include "data/Diseno.h"
#include "data/FicheroSol.h"
#include "data/Mensajes.h"
#include "windows/VentanaParametros.h"
#include "drawing/Dibujo.h"
#include "drawing/Lienzo.h"
#include "shell/About.h"
#include "shell/Aplicacion.h"
#include "shell/Ayuda.h"
#include "shell/Dialogos.h"
#include "shell/VentanaPrincipal.h"
#include "shell/Presentacion.h"
#include "shell/Ventanas.h"

namespace {
// Types a file name into a file dialog and confirms it, as the user does.
void EligeEnDialogo(QWidget* w, const QString& ruta) {
    auto* d = qobject_cast<QFileDialog*>(w);
    QVERIFY(d);
    const QFileInfo info(ruta);
    d->setDirectory(info.absolutePath());
    auto* nombre = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    QVERIFY(nombre);
    nombre->setText(info.fileName());
    static_cast<QDialog*>(d)->accept();
    if (d->isVisible()) {  // never leave a test waiting on the dialog
        d->reject();
        QFAIL("the dialog did not take the name");
    }
}
}  // namespace

class PruebaVentanaPrincipal : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void ventanaYBarraDeHerramientas();
    void menus_data();
    void menus();
    void ordenesHabilitadasTrasElPrimerDibujo();
    void cadaBotonSigueASuOrden();
    void dibujoEnPantallaYBarraDeEstado();
    void aperturaDeFicheroCorto();
    void aperturaDeFicheroValidoMuestraLosParametros();
    void guardarAnadeLaExtension();
    void guardarSinPoderEscribirNombraElFichero();
    void exportarDXF();
    void plantillaATamanoReal();
    void dxfDeTallerYPlantillaDelEstilo();
    void discosQueFallanConservanElFicheroAnterior();
    void imprimirYExportarUnRegistroSinComprobar();
    void declinacionAntesDeCalcular();
    void declinacionDespuesDeCalcular();
    void herramientaVisibleBajoGestorDeVentanas();
    void herramientasUsablesConLosParametrosAbiertos();
    void ayudaAbreElContenido();
    void acercaDe();
    void salirCierraLaPresentacion();
    void elBotonDelMapaLoMuestraModal();

private:
    std::vector<std::string> mensajes;
    bool presentacionCerrada = false;
    QTemporaryDir carpeta;
};

void PruebaVentanaPrincipal::init() {
    CreaVentanasRecogiendo(mensajes);
    presentacionCerrada = false;
    carga->AlCerrar = [this] { presentacionCerrada = true; };
    MainForm->show();
    QVERIFY(QTest::qWaitForWindowExposed(MainForm));
}

void PruebaVentanaPrincipal::cleanup() {
    DestruyeVentanasRecogidas();
}

void PruebaVentanaPrincipal::ventanaYBarraDeHerramientas() {
    // a new design: the program's title alone, with the place where Qt marks unsaved changes
    QCOMPARE(MainForm->windowTitle(), QStringLiteral("Orvanto v1.2[*]"));
    QCOMPARE(MainForm->windowHandle()->title(), QStringLiteral("Orvanto v1.2"));
    QCOMPARE(MainForm->SpeedPanel->height(), 33);
    struct Boton { QToolButton* b; const char* texto; const char* consejo; int ancho; };
    const Boton botones[] = {
        {MainForm->SpeedButton1, "Nuevo", "Nuevo", 70},   {MainForm->OpenBtn, "Abre", "Abrir", 70},
        {MainForm->SaveBtn, "Graba", "Guardar", 70},      {MainForm->PrintBtn, "Impri.", "Imprimir", 70},
        {MainForm->Optionbtn, "Prop.", "Modificar opciones", 70},
        {MainForm->ReDrawBtn, "Redraw", "Redibujar el reloj", 73},
        {MainForm->btnHelp, "Ayuda", "", 70},             {MainForm->ExitBtn, "Salir", "Salir", 70},
    };
    for (const auto& b : botones) {
        QCOMPARE(b.b->text(), QString::fromLatin1(b.texto));
        QCOMPARE(b.b->toolTip(), QString::fromLatin1(b.consejo));
        QCOMPARE(b.b->width(), b.ancho);
        QCOMPARE(b.b->height(), 25);
        QVERIFY(!b.b->icon().isNull());
        QCOMPARE(b.b->parentWidget(), MainForm->gradientPanel1);
    }
    QVERIFY(MainForm->ReDrawBtn->isHidden());
    QVERIFY(MainForm->grad1->isVisible());
    QCOMPARE(MainForm->grad1->geometry(), MainForm->Image1->geometry());
    QCOMPARE(MainForm->Image1->cursor().shape(), Qt::ForbiddenCursor);
    QCOMPARE(MainForm->grad1->BeginColor().Resuelve({}), qRgb(255, 255, 255));
    QCOMPARE(MainForm->gradientPanel1->BeginColor().Resuelve({}), qRgb(0, 0, 0));
    const int anchos7[] = {100, 80, 150, 50, 50, 50, 50};
    for (int i = 0; i < 7; ++i) {
        QCOMPARE(MainForm->Paneles[i]->minimumWidth(), anchos7[i]);
        QVERIFY(MainForm->Paneles[i]->width() >= anchos7[i]);
    }
    QVERIFY(MainForm->Panel1->isHidden());
    QCOMPARE(MainForm->Panel1->size(), QSize(305, 79));
}

void PruebaVentanaPrincipal::menus_data() {
    QTest::addColumn<QString>("nombre");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("atajo");
    QTest::addColumn<bool>("habilitado");
    auto fila = [](const char* n, const char* t, const char* a, bool h) {
        QTest::newRow(n) << QString::fromLatin1(n) << QString::fromUtf8(t) << QString::fromLatin1(a) << h;
    };
    fila("Nuevo1", "&Nuevo", "Ctrl+N", true);
    fila("OpenItem", "&Abrir", "Ctrl+A", true);
    fila("SaveItem", "&Guardar como...", "Ctrl+G", false);
    fila("ExitItem", "&Salir", "Alt+X", true);
    fila("ExportarDXF1", "&Exportar a DXF", "", false);
    fila("Imprimir1", "&Imprimir", "Ctrl+P", false);
    fila("Plantilla1", "Plantilla a tamaño real...", "", false);
    fila("Taller1", "DXF de &taller (mm, por capas)...", "", false);
    fila("Estilo1", "Plantilla del e&stilo...", "", false);
    fila("Declina", "Declinación NO al mediodía", "", true);
    fila("tiempo", "Ecuación del tiempo", "", true);
    fila("Contenido1", "&Contenido", "", true);
    fila("About1", "&Acerca de...", "", true);
}

void PruebaVentanaPrincipal::menus() {
    QFETCH(QString, nombre);
    QFETCH(QString, texto);
    QFETCH(QString, atajo);
    QFETCH(bool, habilitado);
    auto* a = MainForm->findChild<QAction*>(nombre);
    QVERIFY(a);
    QCOMPARE(a->text(), texto);
    QCOMPARE(a->shortcut().toString(), atajo);
    QCOMPARE(a->isEnabled(), habilitado);
    QCOMPARE(MainForm->FileMenu->title(), QStringLiteral("&Archivo"));
    QCOMPARE(MainForm->Extra1->title(), QStringLiteral("Utilidades Extra!"));
    QCOMPARE(MainForm->Help1->title(), QStringLiteral("A&yuda"));
}

void PruebaVentanaPrincipal::ordenesHabilitadasTrasElPrimerDibujo() {
    const QList<QObject*> ordenes{MainForm->SaveItem, MainForm->Imprimir1, MainForm->ExportarDXF1,
                                  MainForm->Plantilla1, MainForm->Taller1, MainForm->Estilo1, MainForm->SaveBtn,
                                  MainForm->PrintBtn, MainForm->Optionbtn, MainForm->ReDrawBtn};
    auto habilitada = [](QObject* o) {
        if (auto* a = qobject_cast<QAction*>(o)) return a->isEnabled();
        return static_cast<QWidget*>(o)->isEnabled();
    };
    for (QObject* o : ordenes) QVERIFY2(!habilitada(o), qPrintable(o->objectName()));
    // "&Calcular ->" alone draws nothing
    Caracteristicas->BitBtn4Click();
    for (QObject* o : ordenes) QVERIFY2(!habilitada(o), qPrintable(o->objectName()));
    Caracteristicas->BitBtn1Click();
    QVERIFY(mensajes.empty());
    for (QObject* o : ordenes) QVERIFY2(habilitada(o), qPrintable(o->objectName()));
    QVERIFY(MainForm->ReDrawBtn->isHidden());
}

// A tool button is enabled with its command's action and runs it: the print button is off
// while a screen drawing runs, as the menu item is.
void PruebaVentanaPrincipal::cadaBotonSigueASuOrden() {
    const std::pair<QToolButton*, QAction*> pares[] = {
        {MainForm->SpeedButton1, MainForm->Nuevo1}, {MainForm->OpenBtn, MainForm->OpenItem},
        {MainForm->SaveBtn, MainForm->SaveItem},    {MainForm->PrintBtn, MainForm->Imprimir1},
        {MainForm->Optionbtn, MainForm->Propiedades1}, {MainForm->ReDrawBtn, MainForm->Redibujar1},
        {MainForm->btnHelp, MainForm->Contenido1},  {MainForm->ExitBtn, MainForm->ExitItem}};
    for (const auto& [boton, accion] : pares) {
        for (bool si : {true, false, true}) {
            accion->setEnabled(si);
            QVERIFY2(boton->isEnabled() == si, qPrintable(boton->objectName()));
        }
        int veces = 0;
        const auto enlace = connect(accion, &QAction::triggered, [&veces] { ++veces; });
        // The handler itself must not run here (dialogs, closing): count the trigger only.
        QObject::disconnect(accion, &QAction::triggered, MainForm, nullptr);
        boton->click();
        QVERIFY2(veces == 1, qPrintable(boton->objectName()));
        disconnect(enlace);
    }
    // The window's own drawing, through the hooks it hands to it.
    Caracteristicas->BitBtn4Click();
    std::vector<bool> imprimir;
    const auto sigue = connect(MainForm->Imprimir1, &QAction::changed,
                               [&imprimir] { imprimir.push_back(MainForm->PrintBtn->isEnabled()); });
    QVERIFY(MainForm->DibujaPantalla());
    disconnect(sigue);
    QVERIFY(!imprimir.empty());
    QVERIFY(!imprimir.front());
    QVERIFY(MainForm->PrintBtn->isEnabled());
}

void PruebaVentanaPrincipal::dibujoEnPantallaYBarraDeEstado() {
    Caracteristicas->EdLugar->setText(QStringLiteral("Cádiz"));
    Caracteristicas->EdAutor->setText(QStringLiteral("Ana"));
    Caracteristicas->show();
    Caracteristicas->BitBtn1Click();
    QVERIFY(mensajes.empty());
    QVERIFY(!Caracteristicas->isVisible());
    QVERIFY(MainForm->grad1->isHidden());
    QVERIFY(MainForm->Panel1->isHidden());
    const QImage& img = MainForm->Image1->Imagen();
    QCOMPARE(img.size(), MainForm->Image1->size());
    // something other than the white background was drawn
    int oscuros = 0;
    for (int y = 0; y < img.height(); y += 3)
        for (int x = 0; x < img.width(); x += 3)
            if (qGray(img.pixel(x, y)) < 128) ++oscuros;
    QVERIFY(oscuros > 50);
    const QStringList esperado{QStringLiteral("Cádiz"), QStringLiteral("<FECHA>"), QStringLiteral("Ana"), QStringLiteral("Lat: 45.40º N"),
                               QStringLiteral("Lon: 7.66º W"), QStringLiteral("Dec: 0.0º E"), QString()};
    for (int i = 0; i < 7; ++i) QCOMPARE(MainForm->TextoPanel(i), esperado[i]);
    QCOMPARE(MainForm->ProgressBar2->maximum(), 100);
}

void PruebaVentanaPrincipal::aperturaDeFicheroCorto() {
    const QString ruta = carpeta.filePath(QStringLiteral("corto.sol"));
    {
        std::ofstream f(ruta.toStdString(), std::ios::binary);
        f << "0123456789";
    }
    Caracteristicas->BitBtn4Click();
    TDatosReloj antes;
    std::memcpy(&antes, &Documento().reloj, sizeof Documento().reloj);
    Caracteristicas->EdLugar->setText(QStringLiteral("sin guardar"));
    // the computed design is unsaved: its question first, then the dialog
    ContestaPregunta(QMessageBox::Discard, [&](QWidget* w) { EligeEnDialogo(w, ruta); });
    MainForm->OpenItemClick();
    // the program's line, then which file and why
    QCOMPARE(mensajes, std::vector<std::string>{"Fichero Corrompido !!!\nNo se puede leer \"" + ruta.toStdString() +
                                                "\": tiene 10 bytes y un diseño necesita al menos 504"});
    QCOMPARE(std::memcmp(&antes, &Documento().reloj, sizeof Documento().reloj), 0);
    QVERIFY(!Caracteristicas->isVisible());
    QCOMPARE(Caracteristicas->EdLugar->text(), QStringLiteral("sin guardar"));
    QVERIFY(!Caracteristicas->EdEstilar->text().isEmpty());

    // a missing file reads the same way
    mensajes.clear();
    QVERIFY(!MainForm->AbreFichero(carpeta.filePath(QStringLiteral("no-existe.sol"))));
    QCOMPARE(mensajes, std::vector<std::string>{"Fichero Corrompido !!!\nNo se puede abrir \"" +
                                                carpeta.filePath(QStringLiteral("no-existe.sol")).toStdString() +
                                                "\": No existe el fichero o la carpeta"});

    // a FIFO nobody writes to is refused at once: the window never waits on it
    mensajes.clear();
    const QString tubo = carpeta.filePath(QStringLiteral("tubo.sol"));
    QCOMPARE(::mkfifo(tubo.toLocal8Bit().constData(), 0600), 0);
    QElapsedTimer reloj;
    reloj.start();
    QVERIFY(!MainForm->AbreFichero(tubo));
    QVERIFY(reloj.elapsed() < 5000);
    QCOMPARE(mensajes, std::vector<std::string>{"Fichero Corrompido !!!\nNo se puede leer \"" + tubo.toStdString() +
                                                "\": nadie escribe en la tubería"});
}

void PruebaVentanaPrincipal::aperturaDeFicheroValidoMuestraLosParametros() {
    Caracteristicas->EdLugar->setText(QStringLiteral("Huesca"));
    Caracteristicas->EdAltura->setText(QStringLiteral("75"));
    Caracteristicas->BitBtn4Click();
    const QString ruta = carpeta.filePath(QStringLiteral("huesca.sol"));
    GrabaFicheroSol(ruta.toStdString(), Documento());
    Caracteristicas->EscribeParametros(TParametrosReloj{});
    bool visto = false;
    AlAbrirseModal([&](QWidget* w) {
        visto = w == Caracteristicas;
        QCOMPARE(Caracteristicas->EdLugar->text(), QStringLiteral("Huesca"));
        QCOMPARE(Caracteristicas->EdAltura->text(), QStringLiteral("75"));
        QVERIFY(Caracteristicas->EdEstilar->text().isEmpty());
        Caracteristicas->BitBtn2Click();
    });
    QVERIFY(MainForm->AbreFichero(ruta));
    QVERIFY(visto);
    QVERIFY(mensajes.empty());
    // cancelled: nothing drawn
    QVERIFY(MainForm->grad1->isVisible());
}

void PruebaVentanaPrincipal::guardarAnadeLaExtension() {
    Caracteristicas->BitBtn1Click();
    AlAbrirseModal([&](QWidget* w) {
        QCOMPARE(w->windowTitle(), QStringLiteral("Guardar el Reloj..."));
        EligeEnDialogo(w, carpeta.filePath(QStringLiteral("mireloj")));
    });
    MainForm->SaveItemClick();
    QVERIFY(mensajes.empty());
    const QString ruta = carpeta.filePath(QStringLiteral("mireloj.sol"));
    QVERIFY(QFileInfo::exists(ruta));
    const std::string bytes = LeeTodo(ruta);
    QCOMPARE(bytes.size(), std::size_t(504));
    QCOMPARE(std::memcmp(bytes.data(), &Documento().reloj, 504), 0);
}

void PruebaVentanaPrincipal::guardarSinPoderEscribirNombraElFichero() {
    const QString ruta = carpeta.filePath(QStringLiteral("no-hay-carpeta/reloj.sol"));
    QVERIFY(!MainForm->GuardaFichero(ruta));
    QCOMPARE(mensajes.size(), std::size_t(1));
    QVERIFY2(mensajes[0].find(ruta.toStdString()) != std::string::npos, mensajes[0].c_str());
    QVERIFY(!QFileInfo::exists(ruta));

    // A design marked read-only is refused by name, and a design with two names keeps both.
    Caracteristicas->BitBtn1Click();
    const QString protegido = carpeta.filePath(QStringLiteral("protegido.sol"));
    QVERIFY(MainForm->GuardaFichero(protegido));
    const std::string antes = LeeTodo(protegido);
    QFile::setPermissions(protegido, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    TDiseno otro = Documento();
    otro.reloj.Latitud += 0.1;
    MainForm->PonDiseno(otro);
    mensajes.clear();
    QVERIFY(!MainForm->GuardaFichero(protegido));
    QCOMPARE(mensajes.size(), std::size_t(1));
    QVERIFY2(mensajes[0].find(protegido.toStdString() + "\": el fichero es de solo lectura") != std::string::npos,
             mensajes[0].c_str());
    QCOMPARE(LeeTodo(protegido), antes);
    const QString otroNombre = carpeta.filePath(QStringLiteral("otro-nombre.sol"));
    QVERIFY(::link(QFile::encodeName(protegido).constData(), QFile::encodeName(otroNombre).constData()) == 0);
    QFile::setPermissions(protegido, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QVERIFY(MainForm->GuardaFichero(otroNombre));
    QCOMPARE(LeeTodo(protegido), std::string(reinterpret_cast<const char*>(&Documento().reloj), sizeof Documento().reloj));
}

void PruebaVentanaPrincipal::exportarDXF() {
    Caracteristicas->BitBtn1Click();
    const QString ruta = carpeta.filePath(QStringLiteral("reloj.DXF"));
    QVERIFY(MainForm->ExportaDXF(ruta));
    QVERIFY(mensajes.empty());
    // named in the dialog without extension, it is a .DXF file and no design is touched
    AlAbrirseModal([&](QWidget* w) { EligeEnDialogo(w, carpeta.filePath(QStringLiteral("dibujo"))); });
    MainForm->ExportarDXF1Click();
    QVERIFY(QFileInfo::exists(carpeta.filePath(QStringLiteral("dibujo.DXF"))));
    QVERIFY(!QFileInfo::exists(carpeta.filePath(QStringLiteral("dibujo.sol"))));
    QCOMPARE(MainForm->SaveDialog->defaultSuffix(), QStringLiteral("sol"));
    const std::string dxf = LeeTodo(ruta);
    QVERIFY(dxf.find("POLYLINE") != std::string::npos);
    QVERIFY(dxf.find("SEQEND") != std::string::npos);
    QVERIFY(dxf.find("EOF") != std::string::npos);
    // an export that cannot be written names its file and leaves nothing behind
    const QString mala = carpeta.filePath(QStringLiteral("falta/reloj.DXF"));
    QVERIFY(!MainForm->ExportaDXF(mala));
    QCOMPARE(mensajes.size(), std::size_t(1));
    QVERIFY(mensajes[0].find(mala.toStdString()) != std::string::npos);
}

// The template command: the dialog's kind gives a name without extension its own, PDF sheets
// or one SVG drawing; the record stays as the screen drawing left it.
void PruebaVentanaPrincipal::plantillaATamanoReal() {
    Caracteristicas->BitBtn1Click();
    QVERIFY(MainForm->Plantilla1->isEnabled());
    // The status bar's new texts may change the drawing area: let that redraw happen first.
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    MainForm->TemporizadorTamano->stop();
    MainForm->TamanoAsentado();
    const std::string registro(reinterpret_cast<const char*>(&Documento().reloj), sizeof(TDatosReloj));
    struct TCaso {
        QString nombre, filtro, fichero;
        std::string empieza;
    };
    const std::vector<TCaso> casos = {
        {QStringLiteral("hojas"), QString(), QStringLiteral("hojas.pdf"), "%PDF-"},
        {QStringLiteral("cara"), QStringLiteral("Plantilla SVG (*.svg *.SVG)"), QStringLiteral("cara.svg"), "<?xml"},
        {QStringLiteral("otra.SVG"), QString(), QStringLiteral("otra.SVG"), "<?xml"},
    };
    for (const TCaso& c : casos) {
        AlAbrirseModal([&](QWidget* w) {
            QCOMPARE(w->windowTitle(), QStringLiteral("Plantilla a tamaño real"));
            if (!c.filtro.isEmpty()) static_cast<QFileDialog*>(w)->selectNameFilter(c.filtro);
            EligeEnDialogo(w, carpeta.filePath(c.nombre));
        });
        MainForm->Plantilla1Click();
        QVERIFY(mensajes.empty());
        const std::string bytes = LeeTodo(carpeta.filePath(c.fichero));
        QVERIFY2(bytes.rfind(c.empieza, 0) == 0,
                 qPrintable(c.fichero + QStringLiteral(" among ") + QDir(carpeta.path()).entryList().join(' ')));
    }
    QVERIFY(std::memcmp(registro.data(), &Documento().reloj, sizeof(TDatosReloj)) == 0);
    // the save dialog is the record's again
    QCOMPARE(MainForm->SaveDialog->defaultSuffix(), QStringLiteral("sol"));
    QCOMPARE(MainForm->SaveDialog->windowTitle(), QStringLiteral("Guardar el Reloj..."));
}

// The workshop commands from their menu items: a name without extension takes the chosen
// kind's; the DXF is in millimetres with its layers, the style's sheets a PDF or an SVG; the
// record stays as the screen drawing left it.
void PruebaVentanaPrincipal::dxfDeTallerYPlantillaDelEstilo() {
    Caracteristicas->BitBtn1Click();
    QVERIFY(MainForm->Taller1->isEnabled());
    QVERIFY(MainForm->Estilo1->isEnabled());
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    MainForm->TemporizadorTamano->stop();
    MainForm->TamanoAsentado();
    const std::string registro(reinterpret_cast<const char*>(&Documento().reloj), sizeof(TDatosReloj));
    struct TCaso {
        QAction* accion;
        QString titulo, nombre, filtro, fichero;
        std::vector<std::string> contiene;
    };
    const std::vector<TCaso> casos = {
        {MainForm->Taller1, QStringLiteral("DXF de taller"), QStringLiteral("taller"), QString(),
         QStringLiteral("taller.dxf"),
         {"AC1015", "$INSUNITS\n 70\n4\n", "MARCO", "HORAS", "FRACCIONES", "FECHAS", "TIEMPO_MEDIO", "NUMEROS",
          "ROTULOS", "ESTILO", "LWPOLYLINE", "21 dic"}},
        {MainForm->Estilo1, QStringLiteral("Plantilla del estilo"), QStringLiteral("estilo"), QString(),
         QStringLiteral("estilo.pdf"), {"%PDF-"}},
        {MainForm->Estilo1, QStringLiteral("Plantilla del estilo"), QStringLiteral("estilo"),
         QStringLiteral("Plantilla SVG (*.svg *.SVG)"), QStringLiteral("estilo.svg"),
         {"<?xml", "plantilla del estilo", "Estilo "}},
    };
    for (const TCaso& c : casos) {
        AlAbrirseModal([&](QWidget* w) {
            QCOMPARE(w->windowTitle(), c.titulo);
            if (!c.filtro.isEmpty()) static_cast<QFileDialog*>(w)->selectNameFilter(c.filtro);
            EligeEnDialogo(w, carpeta.filePath(c.nombre));
        });
        c.accion->trigger();
        QVERIFY(mensajes.empty());
        const std::string bytes = LeeTodo(carpeta.filePath(c.fichero));
        for (const std::string& t : c.contiene)
            QVERIFY2(bytes.find(t) != std::string::npos, qPrintable(c.fichero + QStringLiteral(" lacks ") +
                                                                    QString::fromStdString(t)));
    }
    QVERIFY(std::memcmp(registro.data(), &Documento().reloj, sizeof(TDatosReloj)) == 0);
    QCOMPARE(MainForm->SaveDialog->defaultSuffix(), QStringLiteral("sol"));
    QCOMPARE(MainForm->SaveDialog->windowTitle(), QStringLiteral("Guardar el Reloj..."));
}

// Save, export and print to a PDF file, onto targets that cannot take them: the file that
// was there stays byte for byte, nothing else is left, and the message names the file.
void PruebaVentanaPrincipal::discosQueFallanConservanElFicheroAnterior() {
    Caracteristicas->BitBtn1Click();
    QDir dir(carpeta.path());
    dir.mkpath(QStringLiteral("fallos"));
    const QString base = carpeta.filePath(QStringLiteral("fallos"));
    auto imprime = [&](const QString& ruta) {
        QPrinter impresora(QPrinter::HighResolution);
        impresora.setOutputFormat(QPrinter::PdfFormat);
        impresora.setOutputFileName(ruta);
        return MainForm->ImprimeEn(impresora);
    };
    const std::vector<std::pair<QString, std::function<bool(const QString&)>>> ordenes = {
        {QStringLiteral("sol"), [&](const QString& r) { return MainForm->GuardaFichero(r); }},
        {QStringLiteral("DXF"), [&](const QString& r) { return MainForm->ExportaDXF(r); }},
        {QStringLiteral("pdf"), imprime},
        {QStringLiteral("PDF"), [&](const QString& r) { return MainForm->GuardaPlantilla(r); }},
        {QStringLiteral("svg"), [&](const QString& r) { return MainForm->GuardaPlantilla(r); }},
        {QStringLiteral("dxf"), [&](const QString& r) { return MainForm->GuardaTaller(r); }},
        {QStringLiteral("est.pdf"), [&](const QString& r) { return MainForm->GuardaEstilo(r); }},
        {QStringLiteral("est.svg"), [&](const QString& r) { return MainForm->GuardaEstilo(r); }},
    };
    for (const auto& [extension, orden] : ordenes) {
        // A good file first, then the failures must not touch it.
        const QString bueno = base + QStringLiteral("/bueno.") + extension;
        QVERIFY(orden(bueno));
        const std::string antes = LeeTodo(bueno);
        QVERIFY(!antes.empty());

        const QString ocupado = base + QStringLiteral("/ocupado.") + extension;
        dir.mkpath(ocupado);
        QStringList destinos{ocupado, base + QStringLiteral("/no-hay/x.") + extension};
        if (QFileInfo::exists(QStringLiteral("/dev/full"))) destinos << QStringLiteral("/dev/full");
        for (const QString& destino : destinos) {
            mensajes.clear();
            QVERIFY2(!orden(destino), qPrintable(destino));
            QCOMPARE(mensajes.size(), std::size_t(1));
            QVERIFY2(mensajes[0].find(destino.toStdString()) != std::string::npos, mensajes[0].c_str());
        }
        QCOMPARE(LeeTodo(bueno), antes);
        QVERIFY(QFileInfo(ocupado).isDir());
    }
    // The page is made in memory: a temporary folder that cannot be used changes nothing.
    const QByteArray tmpdir = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(base + QStringLiteral("/bueno.sol/no-hay")));
    const bool impreso = imprime(base + QStringLiteral("/bueno.pdf"));
    if (tmpdir.isNull()) qunsetenv("TMPDIR"); else qputenv("TMPDIR", tmpdir);
    QVERIFY(impreso);
    const std::string pagina = LeeTodo(base + QStringLiteral("/bueno.pdf"));
    QVERIFY(pagina.rfind("%PDF-", 0) == 0);
    QVERIFY(pagina.find("%%EOF", pagina.size() - 8) != std::string::npos);
    QStringList quedan = QDir(base).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    QCOMPARE(quedan, (QStringList{"bueno.DXF", "bueno.PDF", "bueno.dxf", "bueno.est.pdf", "bueno.est.svg",
                                  "bueno.pdf", "bueno.sol", "bueno.svg", "ocupado.DXF", "ocupado.PDF", "ocupado.dxf",
                                  "ocupado.est.pdf", "ocupado.est.svg", "ocupado.pdf", "ocupado.sol",
                                  "ocupado.svg"}));
}

void PruebaVentanaPrincipal::imprimirYExportarUnRegistroSinComprobar() {
    Caracteristicas->BitBtn1Click();  // the commands are enabled
    // a design file whose doubles are not numbers, opened and not computed
    const QString ruta = carpeta.filePath(QStringLiteral("basura.sol"));
    {
        std::ofstream f(ruta.toStdString(), std::ios::binary);
        f << std::string(504, '\xff');
    }
    AlAbrirseModal([&](QWidget*) { Caracteristicas->BitBtn2Click(); });
    QVERIFY(MainForm->AbreFichero(ruta));
    QVERIFY(mensajes.empty());

    QPrinter impresora(QPrinter::HighResolution);
    impresora.setOutputFormat(QPrinter::PdfFormat);
    impresora.setOutputFileName(carpeta.filePath(QStringLiteral("basura.pdf")));
    QVERIFY(!MainForm->ImprimeEn(impresora));
    QCOMPARE(mensajes.size(), std::size_t(1));
    const QString dxf = carpeta.filePath(QStringLiteral("basura.DXF"));
    QVERIFY(!MainForm->ExportaDXF(dxf));
    QCOMPARE(mensajes.size(), std::size_t(2));
    QVERIFY(!QFileInfo::exists(dxf));
    QVERIFY(MainForm->Panel1->isHidden());
}

void PruebaVentanaPrincipal::declinacionAntesDeCalcular() {
    // The wall is measured before any dial: the tool opens with its note.
    QCOMPARE(Documento().reloj.Latitud, 0.0);
    MainForm->DeclinaClick();
    QCOMPARE(mensajes.size(), std::size_t(1));
    QVERIFY(QString::fromStdString(mensajes[0]).startsWith(QStringLiteral("NOTA: Bienvenido")));
    QVERIFY(frm_pared->isVisible());
}

void PruebaVentanaPrincipal::declinacionDespuesDeCalcular() {
    Caracteristicas->BitBtn1Click();
    MainForm->DeclinaClick();
    QCOMPARE(mensajes.size(), std::size_t(1));
    const QStringList lineas = QString::fromStdString(mensajes[0]).split(QLatin1Char('\n'));
    const QStringList esperadas{QStringLiteral("NOTA: Bienvenido a la "), QStringLiteral("aplicación de cálculo de la"),
                                QStringLiteral("declinación de la pared"), QStringLiteral("cuando se mide la sombra"),
                                QStringLiteral("de la plomada NO al "), QStringLiteral("mediodía."), QString(),
                                QStringLiteral("Versión Beta.")};
    QCOMPARE(lineas, esperadas);
    QVERIFY(frm_pared->isVisible());
    frm_pared->hide();
}

void PruebaVentanaPrincipal::herramientaVisibleBajoGestorDeVentanas() {
    // Its note opens over the tool, which is visible and active by then: when the note closes,
    // a window manager gives the focus back to the tool, not to the main window behind it.
    bool visibleConLaNota = false;
    QWidget* activaConLaNota = nullptr;
    EstableceFuncionMensaje([&](const std::string& t) {
        mensajes.push_back(t);
        visibleConLaNota = frm_pared->isVisible();
        activaConLaNota = PadreCajaMensaje();
    });
    MainForm->DeclinaClick();
    QVERIFY(visibleConLaNota);
    QCOMPARE(activaConLaNota, frm_pared);
    // Above the maximized main window, whichever window the manager activates.
    QVERIFY(frm_pared->windowFlags() & Qt::WindowStaysOnTopHint);
    QVERIFY(frm_pared->isVisible());

    // The note as a real message box over the tool, closed as a window manager closes it:
    // the focus handed to the main window, not to the tool. The tool stays.
    frm_pared->hide();
    EstableceFuncionMensaje([](const std::string& t) { MuestraCajaMensaje(QString::fromStdString(t)); });
    bool cerrada = false;
    std::function<void()> cierra = [&] {
        auto* caja = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!caja) {
            QTimer::singleShot(20, cierra);
            return;
        }
        QTest::qWait(50);  // the activations the window system had queued arrive meanwhile
        caja->parentWidget() == frm_pared ? void(cerrada = true) : void();
        caja->accept();
        MainForm->activateWindow();
    };
    QTimer::singleShot(0, cierra);
    MainForm->DeclinaClick();
    QVERIFY(cerrada);  // it was the tool's own
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(MainForm));
    QTest::qWait(50);
    QVERIFY(frm_pared->isVisible());
    EstableceFuncionMensaje([this](const std::string& t) { mensajes.push_back(t); });
    // The user leaving the tool for the main window hides it, as before.
    frm_pared->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), frm_pared);
    QTest::mouseClick(static_cast<Tfrm_pared*>(frm_pared)->p_mu, Qt::LeftButton);
    MainForm->activateWindow();
    QTRY_VERIFY(!frm_pared->isVisible());
    // Another tool or the parameter window becoming active hides nothing.
    frm_pared->show();
    frm_pared->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), frm_pared);
    QTest::mouseClick(static_cast<Tfrm_pared*>(frm_pared)->p_mu, Qt::LeftButton);
    frm_Tiempo->show();
    frm_Tiempo->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), frm_Tiempo);
    QVERIFY(frm_pared->isVisible());
    frm_Tiempo->hide();
    frm_pared->hide();
}

void PruebaVentanaPrincipal::herramientasUsablesConLosParametrosAbiertos() {
    // The tools open beside the parameter window, which blocks only the main window; closing
    // a tool leaves the parameter window open. The clicks go through the window system, where
    // a modal window blocks them, not straight to the button.
    const auto clic = [](QAbstractButton* b) {
        QWindow* w = b->window()->windowHandle();
        QVERIFY(w);
        QTest::mouseClick(w, Qt::LeftButton, {}, b->mapTo(b->window(), b->rect().center()));
    };
    auto* pared = static_cast<Tfrm_pared*>(frm_pared);
    pared->show();
    frm_Tiempo->show();
    QVERIFY(QTest::qWaitForWindowExposed(pared));
    // Without the parameter window, a click reaches the main window's help button.
    clic(MainForm->findChild<QAbstractButton*>(QStringLiteral("btnHelp")));
    QVERIFY(MainForm->VentanaAyuda && MainForm->VentanaAyuda->isVisible());
    MainForm->VentanaAyuda->hide();
    bool calcula = false, ayuda = true, parametrosAbiertos = false, modal = false;
    QTimer::singleShot(0, [&] {
        modal = QApplication::activeModalWidget() == Caracteristicas;
        pared->lb_sol->clear();
        clic(pared->btn_calcula);
        calcula = !pared->lb_sol->text().isEmpty();
        pared->close();
        frm_Tiempo->close();
        parametrosAbiertos = Caracteristicas->isVisible();
        clic(MainForm->findChild<QAbstractButton*>(QStringLiteral("btnHelp")));
        ayuda = MainForm->VentanaAyuda->isVisible();
        Caracteristicas->BitBtn2->click();
    });
    MainForm->OptionbtnClick();
    QVERIFY(modal);
    QVERIFY(calcula);               // the tool's click computed
    QVERIFY(parametrosAbiertos);    // closing the tools left it open
    QVERIFY(!ayuda);                // the main window was blocked
    QVERIFY(!Caracteristicas->isVisible());
}

void PruebaVentanaPrincipal::ayudaAbreElContenido() {
    QCOMPARE(ArchivoAyuda, QStringLiteral("Helpsol.hlp"));
    MainForm->btnHelpClick();
    QVERIFY(MainForm->VentanaAyuda);
    QVERIFY(MainForm->VentanaAyuda->isVisible());
    QCOMPARE(MainForm->VentanaAyuda->Visor->source().toString(), QStringLiteral("qrc:/ayuda/Helpsol/contenido.html"));
    QVERIFY(MainForm->VentanaAyuda->Visor->toPlainText().contains(QStringLiteral("Contenido")));
    QCOMPARE(MainForm->VentanaAyuda->Visor->documentTitle(), QStringLiteral("Ayuda de Orvanto"));
    // every page linked from the contents exists
    for (const char* pagina : {"primeros", "parametros", "ordenes", "utilidades", "ficheros"})
        QVERIFY2(QFile::exists(QStringLiteral(":/ayuda/Helpsol/%1.html").arg(QLatin1String(pagina))), pagina);
}

void PruebaVentanaPrincipal::acercaDe() {
    MainForm->About1Click();
    QVERIFY(AboutBox->isVisible());
    QVERIFY(AboutBox->isModal() == false);
    QCOMPARE(AboutBox->size(), QSize(399, 215));
    QCOMPARE(AboutBox->OKButton->text(), QStringLiteral("VOLVER AL PROGRAMA"));
    QVERIFY(AboutBox->OKButton->isDefault());
    QCOMPARE(AboutBox->ProductName->text(), QStringLiteral("ORVANTO"));
    QCOMPARE(AboutBox->ProductNameSombra->pos() - AboutBox->ProductName->pos(), QPoint(4, 3));
    QCOMPARE(AboutBox->VersionSombra->pos() - AboutBox->Version->pos(), QPoint(2, 2));
    AboutBox->OKButton->click();
    QVERIFY(!AboutBox->isVisible());

    // another window of the program taking the focus sends it away
    MainForm->About1Click();
    QVERIFY(QTest::qWaitForWindowActive(AboutBox));
    MainForm->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(MainForm));
    QTRY_VERIFY(!AboutBox->isVisible());
}

void PruebaVentanaPrincipal::salirCierraLaPresentacion() {
    MainForm->ExitItemClick();
    QVERIFY(!MainForm->isVisible());
    QVERIFY(presentacionCerrada);
}

void PruebaVentanaPrincipal::elBotonDelMapaLoMuestraModal() {
    Caracteristicas->show();
    QWidget* visto = nullptr;
    AlAbrirseModal([&](QWidget* w) {
        visto = w;
        w->hide();
    });
    Caracteristicas->SpeedButton1Click();
    QCOMPARE(visto, VentanaMapa);
    QVERIFY(!VentanaMapa->isVisible());
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QVERIFY(Caracteristicas->isVisible());
}

QTEST_MAIN(PruebaVentanaPrincipal)
#include "qtest_VentanaPrincipal.moc"
