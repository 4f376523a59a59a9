// SPDX-License-Identifier: GPL-3.0-or-later
// The open design guarded through the real windows: the title, the question before unsaved
// changes are lost, undo and redo, the recent designs, the zoom of the drawing area, values
// that follow their fields and the keyboard after a dialog.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QStackedWidget>
#include <QTabWidget>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QUndoStack>
#include <QtTest>

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "components/PanelDegradado.h"
#include "data/Calculo.h"
#include "data/Datos.h"
#include "data/FicheroSol.h"
#include "data/Mensajes.h"
#include "drawing/Dibujo.h"
#include "shell/Aplicacion.h"
#include "shell/Presentacion.h"
#include "shell/VentanaPrincipal.h"
#include "shell/Ventanas.h"
#include "tools/VentanaMapa.h"
#include "tools/VentanaPared.h"
#include "tools/VentanaSombra.h"
#include <QDateTimeEdit>
#include <QSlider>
#include "windows/SelectorZona.h"
#include "windows/VentanaParametros.h"

namespace {
// Every modal window that opens while it lives: its name is noted and it gets the next
// action, or is closed when none is left.
class TManoModal {
public:
    explicit TManoModal(std::deque<std::function<void(QWidget*)>> acciones = {}) : acciones_(std::move(acciones)) {
        QObject::connect(&reloj_, &QTimer::timeout, [this] { Mira(); });
        reloj_.start(5);
    }
    QStringList vistas;

private:
    void Mira() {
        QWidget* w = QApplication::activeModalWidget();
        if (!w || !w->isVisible() || w == ultima_) return;
        ultima_ = w;
        vistas << w->objectName();
        if (acciones_.empty()) {
            if (auto* d = qobject_cast<QDialog*>(w)) d->reject();
            else w->hide();
            return;
        }
        auto accion = std::move(acciones_.front());
        acciones_.pop_front();
        accion(w);
        // the same window may open again later
        QTimer::singleShot(0, &reloj_, [this, guarda = QPointer<QWidget>(w)] {
            if (!guarda || !guarda->isVisible()) ultima_ = nullptr;
        });
    }
    std::deque<std::function<void(QWidget*)>> acciones_;
    QTimer reloj_;
    QPointer<QWidget> ultima_;
};

std::function<void(QWidget*)> Pulsa(QMessageBox::StandardButton boton) {
    return [boton](QWidget* w) {
        auto* caja = qobject_cast<QMessageBox*>(w);
        if (!caja) {
            static_cast<QDialog*>(w)->reject();
            return;
        }
        if (boton == QMessageBox::Escape) QTest::keyClick(caja, Qt::Key_Escape);
        else caja->button(boton)->click();
    };
}

std::function<void(QWidget*)> EligeFichero(const QString& ruta) {
    return [ruta](QWidget* w) {
        auto* d = qobject_cast<QFileDialog*>(w);
        if (!d) {
            static_cast<QDialog*>(w)->reject();
            return;
        }
        const QFileInfo info(ruta);
        d->setDirectory(info.absolutePath());
        d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(info.fileName());
        static_cast<QDialog*>(d)->accept();
        if (d->isVisible()) d->reject();
    };
}

std::function<void(QWidget*)> Cierra() {
    return [](QWidget* w) {
        if (auto* d = qobject_cast<QDialog*>(w)) d->reject();
    };
}

// The main window's design drawn afresh on a bitmap of the size, as the screen target draws
// it; the design stays as it is.
QImage DibujoDeDatos(QSize tamano) {
    TDispositivos d;
    d.anchoPantalla = tamano.width();
    d.altoPantalla = tamano.height();
    QImage imagen;
    d.imagen = &imagen;
    TContextoDibujo c = ContextoDibujo(Documento(), EDestino::Pantalla, d);
    if (!DibujaReloj(c)) return {};
    return imagen;
}

// The share of pixels that differ between two pictures of one size (1 when the sizes differ).
double PartesDistintas(const QImage& a, const QImage& b) {
    if (a.size() != b.size() || a.isNull()) return 1.0;
    const QImage x = a.convertToFormat(QImage::Format_RGB32), y = b.convertToFormat(QImage::Format_RGB32);
    qint64 n = 0;
    for (int j = 0; j < x.height(); ++j)
        for (int i = 0; i < x.width(); ++i) n += x.pixel(i, j) != y.pixel(i, j);
    return double(n) / (double(x.width()) * x.height());
}

// Where two saved designs part, for a failure's message.
QByteArray Diferencias(const std::string& a, const std::string& b) {
    QByteArray r = "sizes " + QByteArray::number(qsizetype(a.size())) + "/" + QByteArray::number(qsizetype(b.size())) + ", bytes";
    for (size_t i = 0; i < std::min(a.size(), b.size()); ++i)
        if (a[i] != b[i]) r += " " + QByteArray::number(qulonglong(i));
    return r;
}

// The window at rest: what is queued delivered, then the redraws it starts done. The record
// keeps the frame of the last drawing, so bytes taken before a redraw of another size would
// not be the bytes saved a moment later.
void Asienta() {
    QCoreApplication::processEvents();
    QTRY_VERIFY(!MainForm->TemporizadorTamano->isActive());
    QTRY_VERIFY(!Caracteristicas->TemporizadorVistaPrevia->isActive());
    QTRY_COMPARE(MainForm->Image1->Imagen().size(), MainForm->Image1->size());
}

QString Titulo() { return MainForm->windowHandle() ? MainForm->windowHandle()->title() : QString(); }
}  // namespace

class PruebaDocumento : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void tituloYMarcaDeCambios();
    void preguntaAntesDePerderCambios_data();
    void preguntaAntesDePerderCambios();
    void sinCambiosNoPregunta();
    void guardarCanceladoNoPierdeNada();
    void abiertoDesdeElEscritorio();
    void deshacerYRehacerDevuelvenCadaPaso();
    void recientesTrasReiniciar();
    void zoomNitidoSinTocarElDiseno();
    void mensajeViejoSeBorraAlArreglarElCampo();
    void atajosTrasCerrarUnDialogo();
    void cadaOrdenDeLaBarraEstaEnUnMenu();
    void laVentanaDeParametrosNoTapaElReloj();
    void barraDeEstadoConDecimalesYLado_data();
    void herramientasConLaZonaDelReloj();
    void barraDeEstadoConDecimalesYLado();
    void elPrimerDibujoNoMueveElArea();

private:
    void Arranca();
    // The parameter window's OK with one value changed.
    void Acepta(QLineEdit* campo, const QString& texto) {
        campo->setText(texto);
        Caracteristicas->BitBtn1Click();
    }
    std::vector<std::string> mensajes;
    bool presentacionCerrada = false;
    QTemporaryDir carpeta;
    QTemporaryDir configuracion;
};

void PruebaDocumento::initTestCase() {
    // the recent designs and the last folder go to a settings file of this test alone
    qputenv("XDG_CONFIG_HOME", configuracion.path().toLocal8Bit());
}

void PruebaDocumento::Arranca() {
    CreaVentanasRecogiendo(mensajes);
    presentacionCerrada = false;
    carga->AlCerrar = [this] { presentacionCerrada = true; };
    MainForm->resize(900, 640);
    MainForm->show();
    QVERIFY(QTest::qWaitForWindowExposed(MainForm));
    MainForm->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(MainForm));
}

void PruebaDocumento::init() { Arranca(); }

void PruebaDocumento::cleanup() { DestruyeVentanasRecogidas(); }

void PruebaDocumento::tituloYMarcaDeCambios() {
    QCOMPARE(Titulo(), QStringLiteral("Orvanto v1.2"));
    QVERIFY(!MainForm->isWindowModified());
    // the first design of a bare start, accepted and never saved, is unsaved
    Caracteristicas->BitBtn1Click();
    QVERIFY(mensajes.empty());
    QVERIFY(MainForm->isWindowModified());
    QCOMPARE(Titulo(), QStringLiteral("Orvanto v1.2*"));
    const QString ruta = carpeta.filePath(QStringLiteral("ejemplo.sol"));
    QVERIFY(MainForm->GuardaFichero(ruta));
    QCOMPARE(Titulo(), QStringLiteral("ejemplo.sol - Orvanto v1.2"));
    Acepta(Caracteristicas->EdLatitudUni, QStringLiteral("41"));
    QCOMPARE(Titulo(), QStringLiteral("ejemplo.sol* - Orvanto v1.2"));
    // back to what the file holds: nothing to save
    MainForm->Deshacer1->trigger();
    QCOMPARE(Titulo(), QStringLiteral("ejemplo.sol - Orvanto v1.2"));
    QVERIFY(LeeTodo(ruta) == BytesFicheroSol(Documento()));
}

void PruebaDocumento::preguntaAntesDePerderCambios_data() {
    QTest::addColumn<QString>("orden");
    QTest::addColumn<int>("respuesta");
    const char* ordenes[] = {"nuevo", "abrir", "cerrar", "salir", "Alt+X"};
    const std::pair<const char*, QMessageBox::StandardButton> respuestas[] = {
        {"guardar", QMessageBox::Save},
        {"descartar", QMessageBox::Discard},
        {"cancelar", QMessageBox::Cancel},
        {"Escape", QMessageBox::Escape}};
    for (const char* o : ordenes)
        for (const auto& [nombre, boton] : respuestas)
            QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(o), QLatin1String(nombre))))
                << QString::fromLatin1(o) << static_cast<int>(boton);
}

void PruebaDocumento::preguntaAntesDePerderCambios() {
    QFETCH(QString, orden);
    QFETCH(int, respuesta);
    const auto boton = static_cast<QMessageBox::StandardButton>(respuesta);
    Acepta(Caracteristicas->EdLugar, QStringLiteral("Madrid"));
    QVERIFY(MainForm->isWindowModified());
    Asienta();
    const std::string bytes = BytesFicheroSol(Documento());
    const TParametrosReloj parametros = Caracteristicas->LeeParametros();
    const QImage dibujo = MainForm->Image1->Imagen();
    const QString ruta = carpeta.filePath(QStringLiteral("pregunta.sol"));
    QFile::remove(ruta);

    // What follows each answer: the save dialog after Save (a new design has no file yet),
    // then the command's own window.
    std::deque<std::function<void(QWidget*)>> acciones{Pulsa(boton)};
    QStringList esperadas{QStringLiteral("PreguntaGuardar")};
    const bool sigue = boton == QMessageBox::Save || boton == QMessageBox::Discard;
    if (boton == QMessageBox::Save) {
        acciones.push_back(EligeFichero(ruta));
        esperadas << QStringLiteral("SaveDialog");
    }
    if (sigue && orden == QStringLiteral("nuevo")) esperadas << QStringLiteral("Caracteristicas");
    if (sigue && orden == QStringLiteral("abrir")) esperadas << QStringLiteral("OpenDialog");
    {
        TManoModal mano(acciones);
        if (orden == QStringLiteral("nuevo")) MainForm->Nuevo1->trigger();
        else if (orden == QStringLiteral("abrir")) MainForm->OpenItem->trigger();
        else if (orden == QStringLiteral("cerrar")) MainForm->close();
        else if (orden == QStringLiteral("salir")) MainForm->ExitBtn->click();
        else QTest::keyClick(MainForm, Qt::Key_X, Qt::AltModifier);
        QTRY_VERIFY(!QApplication::activeModalWidget());
        QCOMPARE(mano.vistas, esperadas);
    }
    QVERIFY(mensajes.empty());
    const bool cierra = orden != QStringLiteral("nuevo") && orden != QStringLiteral("abrir");
    if (boton == QMessageBox::Save) QVERIFY2(LeeTodo(ruta) == bytes, Diferencias(LeeTodo(ruta), bytes).constData());
    else QVERIFY(!QFile::exists(ruta));
    QCOMPARE(presentacionCerrada, cierra && sigue);
    if (!sigue) {
        // Cancel and Escape leave everything as it was
        QVERIFY(MainForm->isVisible());
        QVERIFY(MainForm->isWindowModified());
        QVERIFY(BytesFicheroSol(Documento()) == bytes);
        QVERIFY(Caracteristicas->LeeParametros() == parametros);
        QCOMPARE(MainForm->Image1->Imagen(), dibujo);
        QCOMPARE(Titulo(), QStringLiteral("Orvanto v1.2*"));
        return;
    }
    if (boton == QMessageBox::Save) {
        QVERIFY(!MainForm->isWindowModified());
        if (orden == QStringLiteral("abrir") || cierra) QCOMPARE(Titulo(), QStringLiteral("pregunta.sol - Orvanto v1.2"));
    }
    if (orden == QStringLiteral("nuevo")) {
        // a new design: no file, nothing to save, nothing to undo
        QCOMPARE(Titulo(), QStringLiteral("Orvanto v1.2"));
        QVERIFY(!MainForm->Deshacer1->isEnabled());
        if (boton == QMessageBox::Discard) {
            // what was thrown away is gone: the window's defaults, no drawing, as a bare start
            QVERIFY(Caracteristicas->LeeParametros() == TParametrosReloj{});
            QVERIFY(!MainForm->grad1->isHidden());
            QVERIFY(!MainForm->SaveItem->isEnabled());
            QVERIFY(!MainForm->Imprimir1->isEnabled());
        } else {
            // a design kept in its file: its entries stay as the start of the next one
            QCOMPARE(Caracteristicas->EdLugar->text(), QStringLiteral("Madrid"));
        }
    }
}

void PruebaDocumento::sinCambiosNoPregunta() {
    // a bare start, and the same after an undo back to it
    {
        TManoModal mano;
        MainForm->Nuevo1->trigger();
        QTRY_VERIFY(!QApplication::activeModalWidget());
        QCOMPARE(mano.vistas, QStringList{QStringLiteral("Caracteristicas")});
    }
    Caracteristicas->BitBtn1Click();
    MainForm->Deshacer1->trigger();
    QVERIFY(!MainForm->isWindowModified());
    QVERIFY(!MainForm->grad1->isHidden());
    // a design just opened, accepted as it was read
    const QString ruta = carpeta.filePath(QStringLiteral("abierto.sol"));
    Caracteristicas->BitBtn1Click();
    QVERIFY(MainForm->GuardaFichero(ruta));
    {
        TManoModal mano({[](QWidget* w) { static_cast<TCaracteristicas*>(w)->BitBtn1->click(); }});
        QVERIFY(MainForm->AbreFichero(ruta));
        QCOMPARE(mano.vistas, QStringList{QStringLiteral("Caracteristicas")});
    }
    QVERIFY(!MainForm->isWindowModified());
    QCOMPARE(Titulo(), QStringLiteral("abierto.sol - Orvanto v1.2"));
    MainForm->close();
    QVERIFY(presentacionCerrada);
    QVERIFY(mensajes.empty());
}

// Save, then Cancel in the save dialog: nothing is lost, the window stays.
void PruebaDocumento::guardarCanceladoNoPierdeNada() {
    Acepta(Caracteristicas->EdLugar, QStringLiteral("Teruel"));
    Asienta();
    const std::string bytes = BytesFicheroSol(Documento());
    {
        TManoModal mano({Pulsa(QMessageBox::Save), Cierra()});
        MainForm->ExitItem->trigger();
        QTRY_VERIFY(!QApplication::activeModalWidget());
        QCOMPARE(mano.vistas, (QStringList{QStringLiteral("PreguntaGuardar"), QStringLiteral("SaveDialog")}));
    }
    QVERIFY(!presentacionCerrada);
    QVERIFY(MainForm->isVisible());
    QVERIFY(MainForm->isWindowModified());
    QVERIFY(BytesFicheroSol(Documento()) == bytes);
    // a design with a file is saved there, without a dialog
    const QString ruta = carpeta.filePath(QStringLiteral("teruel.sol"));
    QVERIFY(MainForm->GuardaFichero(ruta));
    Acepta(Caracteristicas->EdLugar, QStringLiteral("Teruel, plaza"));
    {
        TManoModal mano({Pulsa(QMessageBox::Save)});
        MainForm->close();
        QTRY_VERIFY(!QApplication::activeModalWidget());
        QCOMPARE(mano.vistas, QStringList{QStringLiteral("PreguntaGuardar")});
    }
    QVERIFY(presentacionCerrada);
    QVERIFY(LeeTodo(ruta) == BytesFicheroSol(Documento()));
    QVERIFY(mensajes.empty());
}

void PruebaDocumento::abiertoDesdeElEscritorio() {
    const QString ruta = carpeta.filePath(QStringLiteral("escritorio.sol"));
    Caracteristicas->BitBtn1Click();
    QVERIFY(MainForm->GuardaFichero(ruta));
    DestruyeVentanasRecogidas();
    Arranca();
    carga->EstableceArgumentos({ruta});
    carga->Button1Click();
    QVERIFY(mensajes.empty());
    QVERIFY(MainForm->grad1->isHidden());
    QVERIFY(!MainForm->isWindowModified());
    QCOMPARE(Titulo(), QStringLiteral("escritorio.sol - Orvanto v1.2"));
    QCOMPARE(MainForm->Recientes[0]->data().toString(), QFileInfo(ruta).absoluteFilePath());
}

void PruebaDocumento::deshacerYRehacerDevuelvenCadaPaso() {
    struct TPaso {
        QString nombre;
        std::string bytes;
        TParametrosReloj parametros;
        QImage imagen;  // the screen after the step
    };
    std::vector<TPaso> pasos;
    int n = 0;
    auto anota = [&](const QString& nombre) {
        const QString ruta = carpeta.filePath(QStringLiteral("paso%1.sol").arg(n++));
        QVERIFY(MainForm->GuardaFichero(ruta));
        pasos.push_back({nombre, LeeTodo(ruta), Caracteristicas->LeeParametros(), MainForm->Image1->Imagen()});
    };
    const QString base = carpeta.filePath(QStringLiteral("inicio.sol"));
    QVERIFY(MainForm->GuardaFichero(base));
    pasos.push_back({QStringLiteral("inicio"), LeeTodo(base), Caracteristicas->LeeParametros(), QImage()});

    Acepta(Caracteristicas->EdLatitudUni, QStringLiteral("40"));
    anota(QStringLiteral("OK"));
    Caracteristicas->EdLatitudUni->setText(QStringLiteral("41"));
    Caracteristicas->BitBtn4Click();
    anota(QStringLiteral("Calcular"));
    // the zone picker: its meridian and hours ahead come with it
    Caracteristicas->EdZona->setEditText(QStringLiteral("Europe/Lisbon"));
    Caracteristicas->EdZona->Elige();
    QCOMPARE(Caracteristicas->EdMeridiano->value(), -15);
    anota(QStringLiteral("zona"));
    // the map's position
    auto* mapa = static_cast<Tmap*>(VentanaMapa);
    mapa->lat->setText(QStringLiteral("42.5"));
    mapa->long_->setText(QStringLiteral("-8.25"));
    mapa->BitBtn1Click();
    QCOMPARE(Caracteristicas->EdLatitudUni->text(), QStringLiteral("42"));
    anota(QStringLiteral("mapa"));
    // the wall tool's mean
    auto* pared = static_cast<Tfrm_pared*>(frm_pared);
    pared->EdLatitud->setText(QStringLiteral("40.4168"));
    pared->EdLongitud->setText(QStringLiteral("-3.7038"));
    pared->paginas->setCurrentWidget(pared->Tarde);
    pared->fecha->setDate(QDate(2026, 10, 20));
    pared->hora->setValue(17);
    pared->minuto->setValue(10);
    pared->segundo->setValue(0);
    pared->EdZona->setEditText(QStringLiteral("Europe/Madrid"));
    pared->t_mu->setText(QStringLiteral("73.0635"));
    QTest::mouseClick(pared->btn_anade, Qt::LeftButton);
    QTest::mouseClick(pared->btn_copia, Qt::LeftButton);
    QCOMPARE(Caracteristicas->EdDeclinacionUni->text(), QStringLiteral("35"));
    anota(QStringLiteral("pared"));
    Caracteristicas->BitBtn1Click();
    anota(QStringLiteral("OK tras la pared"));
    for (int i = 0; i < 50; ++i) {
        Acepta(Caracteristicas->EdDeclinacionUni, QString::number(i % 2 ? 10 + i : 60 - i));
        anota(QStringLiteral("OK %1").arg(i));
    }
    QVERIFY2(mensajes.empty(), mensajes.empty() ? "" : mensajes.front().c_str());
    const int ultimo = static_cast<int>(pasos.size()) - 1;
    QVERIFY(ultimo >= 55);
    QCOMPARE(MainForm->Documento->Pila()->index(), ultimo);

    auto compara = [&](int k, const char* como) {
        const TPaso& p = pasos[static_cast<std::size_t>(k)];
        const QString ruta = carpeta.filePath(QStringLiteral("de-nuevo.sol"));
        QVERIFY(MainForm->GuardaFichero(ruta));
        QVERIFY2(LeeTodo(ruta) == p.bytes, qPrintable(QStringLiteral("%1 %2").arg(QLatin1String(como), p.nombre)));
        QVERIFY2(Caracteristicas->LeeParametros() == p.parametros, qPrintable(p.nombre));
        if (k == 0) {
            QVERIFY(MainForm->Image1->Imagen().isNull());
            QVERIFY(!MainForm->grad1->isHidden());
        } else {
            QVERIFY(MainForm->grad1->isHidden());
            // the dial of that step, drawn for the area
            QCOMPARE(MainForm->Image1->Imagen(), DibujoDeDatos(MainForm->Image1->size()));
            if (!p.imagen.isNull() && p.nombre.startsWith(QStringLiteral("OK")))
                QCOMPARE(MainForm->Image1->Imagen(), p.imagen);
        }
    };
    for (int k = ultimo - 1; k >= 0; --k) {
        QTest::keyClick(MainForm, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(MainForm->Documento->Pila()->index(), k);
        compara(k, "deshecho");
        if (QTest::currentTestFailed()) return;
    }
    QVERIFY(!MainForm->Deshacer1->isEnabled());
    for (int k = 1; k <= ultimo; ++k) {
        QTest::keyClick(MainForm, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(MainForm->Documento->Pila()->index(), k);
        compara(k, "rehecho");
        if (QTest::currentTestFailed()) return;
    }
    QVERIFY(!MainForm->Rehacer1->isEnabled());
    QVERIFY(MainForm->Deshacer1->text().startsWith(QStringLiteral("&Deshacer")));
    QVERIFY(mensajes.empty());
}

void PruebaDocumento::recientesTrasReiniciar() {
    QStringList rutas;
    Caracteristicas->BitBtn1Click();
    for (int i = 0; i < 12; ++i) {
        rutas << carpeta.filePath(QStringLiteral("reciente%1.sol").arg(i));
        Acepta(Caracteristicas->EdDeclinacionUni, QString::number(i));
        QVERIFY(MainForm->GuardaFichero(rutas.last()));
    }
    auto comprueba = [&](const QStringList& esperadas) {
        for (std::size_t i = 0; i < MainForm->Recientes.size(); ++i) {
            QAction* a = MainForm->Recientes[i];
            const bool hay = static_cast<qsizetype>(i) < esperadas.size();
            QCOMPARE(a->isVisible(), hay);
            if (!hay) continue;
            const QString ruta = esperadas[static_cast<qsizetype>(i)];
            QCOMPARE(a->data().toString(), QFileInfo(ruta).absoluteFilePath());
            QVERIFY2(a->text().endsWith(QFileInfo(ruta).fileName()), qPrintable(a->text()));
            QVERIFY(MainForm->FileMenu->actions().contains(a));
        }
    };
    QStringList diez;
    for (int i = 11; i >= 2; --i) diez << rutas[i];
    comprueba(diez);

    // a restart: the list comes back from the settings
    DestruyeVentanasRecogidas();
    Arranca();
    comprueba(diez);
    QCOMPARE(MainForm->Recientes[0]->text(), QStringLiteral("&1 reciente11.sol"));
    QCOMPARE(MainForm->Recientes[9]->text(), QStringLiteral("1&0 reciente2.sol"));

    // one of them opens, and comes first
    {
        TManoModal mano({[](QWidget* w) { static_cast<TCaracteristicas*>(w)->BitBtn1->click(); }});
        MainForm->Recientes[3]->trigger();
        QTRY_VERIFY(!QApplication::activeModalWidget());
        QCOMPARE(mano.vistas, QStringList{QStringLiteral("Caracteristicas")});
    }
    QCOMPARE(Titulo(), QStringLiteral("reciente8.sol - Orvanto v1.2"));
    QVERIFY(BytesFicheroSol(Documento()) == LeeTodo(rutas[8]));
    diez.move(3, 0);
    comprueba(diez);

    // with unsaved changes it asks first; Cancel opens nothing
    Acepta(Caracteristicas->EdLugar, QStringLiteral("otro"));
    {
        TManoModal mano({Pulsa(QMessageBox::Cancel)});
        MainForm->Recientes[1]->trigger();
        QTRY_VERIFY(!QApplication::activeModalWidget());
        QCOMPARE(mano.vistas, QStringList{QStringLiteral("PreguntaGuardar")});
    }
    QCOMPARE(Titulo(), QStringLiteral("reciente8.sol* - Orvanto v1.2"));

    // a design gone from the disk is said and leaves the list
    QVERIFY(QFile::remove(rutas[10]));
    QCOMPARE(MainForm->Recientes[2]->data().toString(), QFileInfo(rutas[10]).absoluteFilePath());
    MainForm->Recientes[2]->trigger();
    QCOMPARE(mensajes.size(), std::size_t(1));
    QVERIFY2(QString::fromStdString(mensajes[0]).contains(QFileInfo(rutas[10]).absoluteFilePath()), mensajes[0].c_str());
    diez.removeAll(rutas[10]);
    comprueba(diez);
    DestruyeVentanasRecogidas();
    Arranca();
    comprueba(diez);
}

void PruebaDocumento::zoomNitidoSinTocarElDiseno() {
    Caracteristicas->BitBtn1Click();
    Asienta();
    TImagen* area = MainForm->Image1;
    const QSize vista = area->size();
    const QImage base = area->Imagen();
    QCOMPARE(base.size(), vista);
    const std::string registro = BytesFicheroSol(Documento());
    const QString dxfAntes = carpeta.filePath(QStringLiteral("antes.dxf"));
    QVERIFY(MainForm->ExportaDXF(dxfAntes));

    for (int i = 0; i < 3; ++i) QTest::keyClick(MainForm, Qt::Key_Plus, Qt::ControlModifier);
    QCOMPARE(area->Zoom().Escala(), 1.25 * 1.25 * 1.25);
    const QSize total = area->Zoom().Total(vista);
    QCOMPARE(total, QSize(qRound(vista.width() * 1.953125), qRound(vista.height() * 1.953125)));
    // what the area shows is the drawing the screen makes at that scale, cut to the view
    const QImage grande = DibujoDeDatos(total);
    const QImage esperado = grande.copy(QRect(area->Zoom().Origen(), vista));
    const QImage mostrado = area->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // Pixel for pixel, but for the dash-dot line's phase and the ends of lines cut at the
    // view's edges, which the painter restarts where it cuts them.
    const double distinto = PartesDistintas(mostrado, esperado);
    QVERIFY2(distinto < 0.001, qPrintable(QString::number(distinto)));
    // and not the first bitmap stretched
    const QImage estirado = base.scaled(total).copy(QRect(area->Zoom().Origen(), vista));
    QVERIFY2(PartesDistintas(mostrado, estirado) > 20 * distinto, qPrintable(QString::number(PartesDistintas(mostrado, estirado))));

    // the wheel zooms about the pointer: the point under it stays there
    const QPointF puntero(200, 150);
    const double antesX = (area->Zoom().Origen().x() + puntero.x()) / total.width();
    QWheelEvent rueda(puntero, area->mapToGlobal(puntero), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(area, &rueda);
    QCOMPARE(area->Zoom().Escala(), 1.953125 * 1.25);
    const QSize total2 = area->Zoom().Total(vista);
    QVERIFY(std::fabs((area->Zoom().Origen().x() + puntero.x()) / total2.width() - antesX) < 1.0 / total2.width());
    QVERIFY(PartesDistintas(area->Ampliada(), DibujoDeDatos(total2).copy(QRect(area->Zoom().Origen(), vista))) < 0.001);

    // a drag moves the drawing with the pointer
    const QPoint origen = area->Zoom().Origen();
    QTest::mousePress(area, Qt::LeftButton, Qt::NoModifier, QPoint(300, 300));
    QCOMPARE(area->cursor().shape(), Qt::ClosedHandCursor);
    QMouseEvent mueve(QEvent::MouseMove, QPointF(260, 280), area->mapToGlobal(QPointF(260, 280)), Qt::NoButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(area, &mueve);
    QTest::mouseRelease(area, Qt::LeftButton, Qt::NoModifier, QPoint(260, 280));
    QCOMPARE(area->Zoom().Origen(), origen + QPoint(40, 20));
    QVERIFY(PartesDistintas(area->grab().toImage(), DibujoDeDatos(total2).copy(QRect(origen + QPoint(40, 20), vista))) <
            0.001);

    // Ctrl+- and "Ajustar a la ventana" back to the whole dial
    QTest::keyClick(MainForm, Qt::Key_Minus, Qt::ControlModifier);
    QCOMPARE(area->Zoom().Escala(), 1.953125);
    MainForm->Ajustar1->trigger();
    QCOMPARE(area->Zoom().Escala(), 1.0);
    QCOMPARE(area->cursor().shape(), Qt::ForbiddenCursor);
    QCOMPARE(area->grab().toImage().convertToFormat(QImage::Format_RGB32), base);

    // the design, its file and the DXF never saw the zoom
    QVERIFY(BytesFicheroSol(Documento()) == registro);
    const QString dxfDespues = carpeta.filePath(QStringLiteral("despues.dxf"));
    QVERIFY(MainForm->ExportaDXF(dxfDespues));
    QVERIFY(LeeTodo(dxfAntes) == LeeTodo(dxfDespues));
    QVERIFY(!MainForm->Deshacer1->text().contains(QStringLiteral("zoom"), Qt::CaseInsensitive));
    QCOMPARE(MainForm->Documento->Pila()->count(), 1);
    QVERIFY(mensajes.empty());
}

void PruebaDocumento::mensajeViejoSeBorraAlArreglarElCampo() {
    Caracteristicas->show();
    QVERIFY(QTest::qWaitForWindowExposed(Caracteristicas));
    auto espera = [] {
        QTRY_VERIFY(!Caracteristicas->TemporizadorVistaPrevia->isActive());
    };
    // Sydney's longitude against the Greenwich meridian: refused, and said
    Caracteristicas->S->setChecked(true);
    Caracteristicas->EdLatitudUni->setText(QStringLiteral("33"));
    Caracteristicas->EdLatitudDec->setText(QStringLiteral("87"));
    Caracteristicas->E->setChecked(true);
    Caracteristicas->EdLongitudUni->setText(QStringLiteral("151"));
    Caracteristicas->EdLongitudDec->setText(QStringLiteral("21"));
    espera();
    QCOMPARE(Caracteristicas->LineaEstado->text(), QString::fromUtf8(Mensaje::LongitudMeridiano));
    // the zone picker mends the meridian: the reason goes, the dial is previewed
    Caracteristicas->EdZona->setEditText(QStringLiteral("Australia/Sydney"));
    Caracteristicas->EdZona->Elige();
    QCOMPARE(Caracteristicas->EdMeridiano->value(), 150);
    espera();
    QVERIFY2(Caracteristicas->LineaEstado->text().isEmpty(), qPrintable(Caracteristicas->LineaEstado->text()));
    QVERIFY(MainForm->EnVistaPrevia());
    // a refusal said again, then Calcular with the field mended clears it too
    Caracteristicas->CheckVistaPrevia->click();
    Caracteristicas->CheckVistaPrevia->click();
    Caracteristicas->EdLatitudUni->setText(QStringLiteral("95"));
    espera();
    QCOMPARE(Caracteristicas->LineaEstado->text(), QString::fromUtf8(Mensaje::Latitud));
    Caracteristicas->CheckVistaPrevia->setChecked(false);
    Caracteristicas->EdLatitudUni->setText(QStringLiteral("33"));
    Caracteristicas->BitBtn4Click();
    QVERIFY(Caracteristicas->LineaEstado->text().isEmpty());
    QVERIFY(mensajes.empty());
    Caracteristicas->CheckVistaPrevia->setChecked(true);
    Caracteristicas->BitBtn2Click();
}

void PruebaDocumento::atajosTrasCerrarUnDialogo() {
    Caracteristicas->BitBtn1Click();
    QVERIFY(MainForm->GuardaFichero(carpeta.filePath(QStringLiteral("atajos.sol"))));
    // the open dialog, cancelled; then Ctrl+N at once, with no click on the window
    {
        TManoModal mano;
        QTest::keyClick(MainForm, Qt::Key_A, Qt::ControlModifier);
        QTRY_VERIFY(!QApplication::activeModalWidget());
        QCOMPARE(mano.vistas, QStringList{QStringLiteral("OpenDialog")});
    }
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(MainForm));
    {
        TManoModal mano;
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : MainForm, Qt::Key_N,
                        Qt::ControlModifier);
        QTRY_VERIFY(!QApplication::activeModalWidget());
        QCOMPARE(mano.vistas, QStringList{QStringLiteral("Caracteristicas")});
    }
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(MainForm));
    // Ctrl+G after the parameter window went
    {
        TManoModal mano;
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : MainForm, Qt::Key_G,
                        Qt::ControlModifier);
        QTRY_VERIFY(!QApplication::activeModalWidget());
        QCOMPARE(mano.vistas, QStringList{QStringLiteral("SaveDialog")});
    }
    // Ctrl+P prints: the print dialog
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(MainForm));
    {
        TManoModal mano;
        QTest::keyClick(MainForm, Qt::Key_P, Qt::ControlModifier);
        QTRY_VERIFY(!QApplication::activeModalWidget());
        QCOMPARE(mano.vistas, QStringList{QStringLiteral("PrintDialog")});
    }
    QVERIFY(mensajes.empty());
}

void PruebaDocumento::cadaOrdenDeLaBarraEstaEnUnMenu() {
    QList<QAction*> enMenus;
    for (QAction* m : MainForm->menuBar()->actions())
        if (m->menu()) enMenus << m->menu()->actions();
    const std::pair<QToolButton*, QAction*> pares[] = {
        {MainForm->SpeedButton1, MainForm->Nuevo1}, {MainForm->OpenBtn, MainForm->OpenItem},
        {MainForm->SaveBtn, MainForm->SaveItem},    {MainForm->PrintBtn, MainForm->Imprimir1},
        {MainForm->Optionbtn, MainForm->Propiedades1}, {MainForm->btnHelp, MainForm->Contenido1},
        {MainForm->ExitBtn, MainForm->ExitItem}};
    for (const auto& [boton, accion] : pares) QVERIFY2(enMenus.contains(accion), qPrintable(boton->objectName()));
    QCOMPARE(MainForm->EditMenu->title(), QStringLiteral("&Edición"));
    QVERIFY(MainForm->EditMenu->actions().contains(MainForm->Deshacer1));
    QVERIFY(MainForm->EditMenu->actions().contains(MainForm->Rehacer1));
    QCOMPARE(MainForm->Deshacer1->shortcut(), QKeySequence(QStringLiteral("Ctrl+Z")));
    QCOMPARE(MainForm->Rehacer1->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+Z")));
    QCOMPARE(MainForm->Imprimir1->shortcut(), QKeySequence(QStringLiteral("Ctrl+P")));
    QCOMPARE(MainForm->Ajustar1->text(), QStringLiteral("A&justar a la ventana"));
    // "Prop." from the menu, once a dial is drawn, opens the parameter window
    Caracteristicas->BitBtn1Click();
    TManoModal mano;
    MainForm->Propiedades1->trigger();
    QTRY_VERIFY(!QApplication::activeModalWidget());
    QCOMPARE(mano.vistas, QStringList{QStringLiteral("Caracteristicas")});
}

void PruebaDocumento::laVentanaDeParametrosNoTapaElReloj() {
    auto tapado = [] {
        const QRect ventana = Caracteristicas->frameGeometry();
        const TDatosReloj& r = MainForm->Image1->Dibujo().datos;
        const QRect marco(MainForm->Image1->mapToGlobal(QPoint(r.MarcoIzquierda, r.MarcoArriba)),
                          QSize(r.MarcoAncho, r.MarcoAlto));
        const QRect comun = ventana.intersected(marco);
        // the centre, where the style meets the wall, stays in view
        const QPoint centro(marco.center().x(), marco.top());
        return std::make_pair(comun.isEmpty() ? 0.0 : double(comun.width()) * comun.height() / (double(marco.width()) * marco.height()),
                              ventana.contains(centro));
    };
    MainForm->resize(1400, 900);
    QTest::qWait(200);
    // a tall dial leaves the sides free
    Caracteristicas->EdAltura->setText(QStringLiteral("200"));
    Caracteristicas->EdAnchura->setText(QStringLiteral("100"));
    Caracteristicas->BitBtn1Click();
    QVERIFY(mensajes.empty());
    double parte = 1.0;
    bool centro = true;
    {
        TManoModal mano({[&](QWidget* w) {
            std::tie(parte, centro) = tapado();
            static_cast<QDialog*>(w)->reject();
        }});
        MainForm->Optionbtn->click();
        QTRY_VERIFY(!QApplication::activeModalWidget());
    }
    QVERIFY2(parte < 0.05, qPrintable(QString::number(parte)));
    QVERIFY(!centro);
    // a wide one: still the centre in view and most of the face
    Caracteristicas->EdAltura->setText(QStringLiteral("60"));
    Caracteristicas->EdAnchura->setText(QStringLiteral("200"));
    Caracteristicas->BitBtn1Click();
    {
        TManoModal mano({[&](QWidget* w) {
            std::tie(parte, centro) = tapado();
            static_cast<QDialog*>(w)->reject();
        }});
        MainForm->Optionbtn->click();
        QTRY_VERIFY(!QApplication::activeModalWidget());
    }
    QVERIFY2(parte < 0.25, qPrintable(QString::number(parte)));
    QVERIFY(!centro);
}

void PruebaDocumento::barraDeEstadoConDecimalesYLado_data() {
    QTest::addColumn<QString>("uni");
    QTest::addColumn<QString>("dec");
    QTest::addColumn<bool>("oeste");
    QTest::addColumn<QString>("panel");
    QTest::newRow("23.5 W") << "23" << "5" << true << QStringLiteral("Dec: 23.5º W");
    QTest::newRow("12.25 E") << "12" << "25" << false << QStringLiteral("Dec: 12.25º E");
    // the fraction box reads its digits as typed
    QTest::newRow("leading zero") << "8" << "05" << true << QStringLiteral("Dec: 8.05º W");
    QTest::newRow("trailing zero") << "8" << "50" << true << QStringLiteral("Dec: 8.50º W");
    QTest::newRow("whole") << "30" << "0" << false << QStringLiteral("Dec: 30.0º E");
}

void PruebaDocumento::barraDeEstadoConDecimalesYLado() {
    QFETCH(QString, uni);
    QFETCH(QString, dec);
    QFETCH(bool, oeste);
    QFETCH(QString, panel);
    Caracteristicas->EdDeclinacionUni->setText(uni);
    Caracteristicas->EdDeclinacionDec->setText(dec);
    (oeste ? Caracteristicas->WD : Caracteristicas->ED)->setChecked(true);
    Caracteristicas->S->setChecked(true);
    Caracteristicas->EdLatitudUni->setText(QStringLiteral("33"));
    Caracteristicas->EdLatitudDec->setText(QStringLiteral("87"));
    Caracteristicas->EdLongitudDec->setText(QStringLiteral("7038"));
    Caracteristicas->BitBtn1Click();
    QCOMPARE(MainForm->TextoPanel(5), panel);
    QCOMPARE(MainForm->TextoPanel(3), QStringLiteral("Lat: 33.87º S"));
    QCOMPARE(MainForm->TextoPanel(4), QStringLiteral("Lon: 7.7038º W"));
}

// A dial in Sydney: the wall tool and the shadow simulator speak of Sydney's clock on the
// date they show, and the simulator's typed time is taken as typed.
void PruebaDocumento::herramientasConLaZonaDelReloj() {
    Caracteristicas->S->setChecked(true);
    Caracteristicas->EdLatitudUni->setText(QStringLiteral("33"));
    Caracteristicas->EdLatitudDec->setText(QStringLiteral("87"));
    Caracteristicas->E->setChecked(true);
    Caracteristicas->EdLongitudUni->setText(QStringLiteral("151"));
    Caracteristicas->EdLongitudDec->setText(QStringLiteral("21"));
    Caracteristicas->PonZona("Australia/Sydney");
    Caracteristicas->BitBtn1Click();
    QVERIFY2(mensajes.empty(), mensajes.empty() ? "" : mensajes[0].c_str());

    auto* pared = static_cast<Tfrm_pared*>(frm_pared);
    pared->fecha->setDate(QDate(2026, 1, 15));
    pared->show();
    QCOMPARE(pared->EdZona->currentText(), QStringLiteral("Australia/Sydney"));
    QVERIFY2(pared->lb_zona->text().startsWith(QStringLiteral("UTC+11:00")), qPrintable(pared->lb_zona->text()));
    // a date typed over the whole box is that date
    pared->fecha->setFocus();
    pared->fecha->selectAll();
    QTest::keyClicks(pared->fecha, QStringLiteral("15/07/2026"));
    QTest::keyClick(pared->fecha, Qt::Key_Return);
    QCOMPARE(pared->fecha->date(), QDate(2026, 7, 15));
    QVERIFY2(pared->lb_zona->text().startsWith(QStringLiteral("UTC+10:00")), qPrintable(pared->lb_zona->text()));
    pared->hide();

    // 15 January 2026, 00:00 UT: 11:00 on the dial's summer clock
    frm_Sombra->Reloj = [] { return static_cast<double>(QDateTime(QDate(2026, 1, 15), QTime(0, 0), Qt::UTC).toSecsSinceEpoch()); };
    MainForm->Sombra1Click();
    QCOMPARE(frm_Sombra->LabelAdelanto->text(), QStringLiteral("(UT + 11 h, Australia/Sydney)"));
    QCOMPARE(frm_Sombra->EdFecha->date(), QDate(2026, 1, 15));
    QCOMPARE(frm_Sombra->EdHora->time(), QTime(11, 0));
    // select all and type a time: that time, not one put together digit by digit
    frm_Sombra->EdHora->setFocus();
    frm_Sombra->EdHora->selectAll();
    QTest::keyClicks(frm_Sombra->EdHora, QStringLiteral("10:00"));
    QTest::keyClick(frm_Sombra->EdHora, Qt::Key_Return);
    QCOMPARE(frm_Sombra->EdHora->time(), QTime(10, 0));
    QCOMPARE(frm_Sombra->SliderDia->value(), 600);
    frm_Sombra->EdFecha->setFocus();
    frm_Sombra->EdFecha->selectAll();
    QTest::keyClicks(frm_Sombra->EdFecha, QStringLiteral("21/06/2026"));
    QTest::keyClick(frm_Sombra->EdFecha, Qt::Key_Return);
    QCOMPARE(frm_Sombra->EdFecha->date(), QDate(2026, 6, 21));
    QCOMPARE(frm_Sombra->EdHora->time(), QTime(10, 0));
    frm_Sombra->hide();
    QVERIFY(mensajes.empty());
}

// The status bar's first texts leave the drawing area as it was: one drawing, no second one at
// a size two pixels off.
void PruebaDocumento::elPrimerDibujoNoMueveElArea() {
    const QSize antes = MainForm->Image1->size();
    Caracteristicas->BitBtn1Click();
    QVERIFY(!MainForm->Paneles[1]->text().isEmpty());
    // the bar laid out for its texts
    QTRY_COMPARE(MainForm->Paneles[1]->height(), MainForm->Paneles[1]->sizeHint().height());
    QCOMPARE(MainForm->Image1->size(), antes);
    QCOMPARE(MainForm->Image1->Imagen().size(), antes);
    QVERIFY(!MainForm->TemporizadorTamano->isActive());
}

QTEST_MAIN(PruebaDocumento)
#include "qtest_Documento.moc"
