// SPDX-License-Identifier: GPL-3.0-or-later
// The live dial: drawn again for a new size of the window, previewed while the parameter
// window is open, and the style's real shadow laid over it by the simulator.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "components/PanelDegradado.h"
#include "data/Calculo.h"
#include "data/Diseno.h"
#include "data/FicheroSol.h"
#include "data/Mensajes.h"
#include "data/SombraGnomon.h"
#include "windows/VentanaParametros.h"
#include "drawing/Dibujo.h"
#include "drawing/DibujoInterno.h"
#include "shell/Aplicacion.h"
#include "shell/VentanaPrincipal.h"
#include "shell/Presentacion.h"
#include "tools/VentanaSombra.h"
#include "shell/Ventanas.h"

namespace {
std::string Registro() { return std::string(reinterpret_cast<const char*>(&Documento().reloj), sizeof(TDatosReloj)); }

// The document drawn afresh on a bitmap of the size, as the screen target draws it.
QImage DibujoDeDatos(QSize tamano, bool unaHoraMas = false) {
    TDiseno copia = Documento();
    copia.unaHoraMas = unaHoraMas;
    QImage imagen;
    TDispositivos d;
    d.anchoPantalla = tamano.width();
    d.altoPantalla = tamano.height();
    d.imagen = &imagen;
    DibujaReloj(copia, EDestino::Pantalla, d);
    return imagen;
}
}  // namespace

class PruebaVistaViva : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void unCambioDeTamanoDibujaDeNuevo();
    void vistaPreviaHastaOK();
    void cancelarDevuelveElDibujoAnterior();
    void unValorRechazadoNoCambiaNada();
    void sinVistaPrevia();
    void vistaPreviaYCambioDeTamano();
    void sombraSobreElReloj();
    void elDibujoSeVeTalCual();
    void cambioDeTamanoConLosParametrosAbiertos();
    void elPrimerDisenoTambienSeVe();
    void aResizeThatOnlyMovesTheFrameTakesTheKeptPixels();

private:
    // The resize timer's 100 ms, without waiting for them: pending events, then its timeout.
    void Asienta() {
        for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
        MainForm->TemporizadorTamano->stop();
        MainForm->TamanoAsentado();
    }
    void CambiaYMira(QLineEdit* e, const QString& texto) {
        e->setText(texto);
        QCoreApplication::processEvents();  // the preview runs once the change is over
    }
    std::vector<std::string> mensajes;
    QTemporaryDir carpeta;
};

void PruebaVistaViva::init() {
    CreaVentanasRecogiendo(mensajes);
    carga->AlCerrar = [] {};
    MainForm->resize(1000, 700);
    MainForm->show();
    QVERIFY(QTest::qWaitForWindowExposed(MainForm));
    Caracteristicas->show();
    Caracteristicas->BitBtn1Click();
    QVERIFY(mensajes.empty());
    Asienta();
    QCOMPARE(MainForm->Image1->Imagen().size(), MainForm->Image1->size());
}

void PruebaVistaViva::cleanup() {
    DestruyeVentanasRecogidas();
}

void PruebaVistaViva::unCambioDeTamanoDibujaDeNuevo() {
    const QImage antes = MainForm->Image1->Imagen();
    // While the window is being dragged the old bitmap is only stretched.
    for (QSize s : {QSize(900, 640), QSize(760, 560), QSize(640, 520)}) {
        MainForm->resize(s);
        QCoreApplication::processEvents();
        QVERIFY(MainForm->TemporizadorTamano->isActive());
        QCOMPARE(MainForm->TemporizadorTamano->interval(), 100);
        QVERIFY(MainForm->Image1->Imagen() == antes);
    }
    Asienta();
    const QSize area = MainForm->Image1->size();
    QVERIFY(area.width() < 700);
    QCOMPARE(MainForm->Image1->Imagen().size(), area);
    // Drawn for the area, not scaled: the record's frame follows, and the bitmap is what the
    // screen target draws at that size.
    QVERIFY(Documento().reloj.MarcoIzquierda + Documento().reloj.MarcoAncho <= area.width());
    QVERIFY(Documento().reloj.MarcoArriba + Documento().reloj.MarcoAlto <= area.height());
    QVERIFY(MainForm->Image1->Imagen() == DibujoDeDatos(area));
    // And larger again.
    MainForm->resize(1400, 900);
    Asienta();
    QCOMPARE(MainForm->Image1->Imagen().size(), MainForm->Image1->size());
    QVERIFY(Documento().reloj.MarcoAlto > 700);
    QVERIFY(mensajes.empty());
}

void PruebaVistaViva::vistaPreviaHastaOK() {
    const std::string registro = Registro();
    const QImage antes = MainForm->Image1->Imagen();
    Caracteristicas->show();
    QVERIFY(Caracteristicas->CheckVistaPrevia->isChecked());
    QCOMPARE(Caracteristicas->CheckVistaPrevia->text(), QStringLiteral("Vista previa"));
    const QString estilar = Caracteristicas->EdEstilar->text();
    CambiaYMira(Caracteristicas->EdLatitudUni, QStringLiteral("52"));
    const QImage previa = MainForm->Image1->Imagen();
    QVERIFY(previa != antes);
    QCOMPARE(previa.size(), MainForm->Image1->size());
    QVERIFY(MainForm->EnVistaPrevia());
    // The record and what Save writes are as they were; the result boxes tell what the
    // preview draws.
    QVERIFY(Registro() == registro);
    {
        const TCalculo calculo = CalculaDiseno(Caracteristicas->LeeParametros(), Documento());
        QVERIFY(calculo.aceptado);
        QCOMPARE(Caracteristicas->EdEstilar->text().toStdString(), calculo.estilar);
        QCOMPARE(Caracteristicas->EdGnomon->text().toStdString(), calculo.gnomon);
        QVERIFY(Caracteristicas->EdEstilar->text() != estilar);
    }
    const QString ruta = carpeta.filePath(QStringLiteral("durante.sol"));
    QVERIFY(MainForm->GuardaFichero(ruta));
    QVERIFY(LeeTodo(ruta) == registro);
    // More changes follow, each from the window's values.
    CambiaYMira(Caracteristicas->EdDeclinacionUni, QStringLiteral("30"));
    const QImage segunda = MainForm->Image1->Imagen();
    QVERIFY(segunda != previa);
    QVERIFY(Registro() == registro);
    // OK computes and draws what the preview showed.
    Caracteristicas->BitBtn1Click();
    QVERIFY(mensajes.empty());
    QVERIFY(!MainForm->EnVistaPrevia());
    QVERIFY(Registro() != registro);
    QCOMPARE(LeeCadena(Documento().reloj.LatitudUni), std::string("52"));
    QVERIFY(MainForm->Image1->Imagen() == segunda);
    QVERIFY(Caracteristicas->EdEstilar->text() != estilar);
}

void PruebaVistaViva::cancelarDevuelveElDibujoAnterior() {
    const std::string registro = Registro();
    const QImage antes = MainForm->Image1->Imagen();
    Caracteristicas->show();
    CambiaYMira(Caracteristicas->EdLatitudUni, QStringLiteral("38"));
    CambiaYMira(Caracteristicas->EdAltura, QStringLiteral("160"));
    QVERIFY(MainForm->Image1->Imagen() != antes);
    // Calcular writes the record, as always, but the drawing stays a preview.
    Caracteristicas->BitBtn4Click();
    QVERIFY(Registro() != registro);
    const std::string calculado = Registro();
    Caracteristicas->BitBtn2Click();
    QVERIFY(!Caracteristicas->isVisible());
    QVERIFY(!MainForm->EnVistaPrevia());
    QVERIFY(MainForm->Image1->Imagen() == antes);
    QVERIFY(Registro() == calculado);
    // Esc is Cancel too; the result boxes come back to the accepted design's.
    const QString estilar = Caracteristicas->EdEstilar->text();
    Caracteristicas->show();
    CambiaYMira(Caracteristicas->EdLatitudUni, QStringLiteral("60"));
    QVERIFY(MainForm->Image1->Imagen() != antes);
    QVERIFY(Caracteristicas->EdEstilar->text() != estilar);
    QTest::keyClick(Caracteristicas, Qt::Key_Escape);
    QVERIFY(MainForm->Image1->Imagen() == antes);
    QCOMPARE(Caracteristicas->EdEstilar->text(), estilar);
    QVERIFY(mensajes.empty());
}

void PruebaVistaViva::unValorRechazadoNoCambiaNada() {
    const std::string registro = Registro();
    Caracteristicas->show();
    CambiaYMira(Caracteristicas->EdLatitudUni, QStringLiteral("50"));
    const QImage previa = MainForm->Image1->Imagen();
    QVERIFY(Caracteristicas->LineaEstado->text().isEmpty());
    struct TCaso {
        QLineEdit* campo;
        QString valor;
        const char* mensaje;
    };
    const TCaso casos[] = {
        {Caracteristicas->EdLatitudUni, QStringLiteral("81"), Mensaje::Latitud},
        {Caracteristicas->EdDeclinacionUni, QStringLiteral("181"), Mensaje::DeclinacionPlano},
        {Caracteristicas->EdAltura, QStringLiteral("cien"), Mensaje::Altura},
    };
    for (const TCaso& c : casos) {
        const QString antes = c.campo->text();
        CambiaYMira(c.campo, c.valor);
        QCOMPARE(Caracteristicas->LineaEstado->text(), QString::fromUtf8(c.mensaje));
        QVERIFY(MainForm->Image1->Imagen() == previa);
        QVERIFY(Registro() == registro);
        QVERIFY(mensajes.empty());  // no message box
        CambiaYMira(c.campo, antes);
        QVERIFY(Caracteristicas->LineaEstado->text().isEmpty());
    }
    QVERIFY(QApplication::activeModalWidget() == nullptr);
    Caracteristicas->BitBtn2Click();
}

void PruebaVistaViva::sinVistaPrevia() {
    const QImage antes = MainForm->Image1->Imagen();
    Caracteristicas->show();
    CambiaYMira(Caracteristicas->EdLatitudUni, QStringLiteral("40"));
    QVERIFY(MainForm->Image1->Imagen() != antes);
    Caracteristicas->CheckVistaPrevia->click();  // off: the drawing from before comes back
    QVERIFY(!Caracteristicas->CheckVistaPrevia->isChecked());
    QVERIFY(MainForm->Image1->Imagen() == antes);
    CambiaYMira(Caracteristicas->EdLatitudUni, QStringLiteral("62"));
    Caracteristicas->Veranootono2->click();
    QCoreApplication::processEvents();
    QVERIFY(MainForm->Image1->Imagen() == antes);
    QVERIFY(!MainForm->EnVistaPrevia());
    Caracteristicas->CheckVistaPrevia->click();  // on again: the window's values show
    QCoreApplication::processEvents();
    QVERIFY(MainForm->Image1->Imagen() != antes);
    Caracteristicas->BitBtn2Click();
    QVERIFY(MainForm->Image1->Imagen() == antes);
}

void PruebaVistaViva::vistaPreviaYCambioDeTamano() {
    const std::string registro = Registro();
    Caracteristicas->show();
    CambiaYMira(Caracteristicas->EdLatitudUni, QStringLiteral("33"));
    MainForm->resize(800, 600);
    Asienta();
    // The preview, not the record, is drawn for the new size.
    QCOMPARE(MainForm->Image1->Imagen().size(), MainForm->Image1->size());
    QVERIFY(Registro() == registro);
    QVERIFY(MainForm->EnVistaPrevia());
    // Cancel: the old drawing, made for the old size, is drawn again for this one.
    Caracteristicas->BitBtn2Click();
    Asienta();
    QCOMPARE(MainForm->Image1->Imagen().size(), MainForm->Image1->size());
    QVERIFY(MainForm->Image1->Imagen() == DibujoDeDatos(MainForm->Image1->size()));
}

void PruebaVistaViva::sombraSobreElReloj() {
    QVERIFY(MainForm->Sombra1);
    QCOMPARE(MainForm->Sombra1->text(), QStringLiteral("Sombra del gnomon"));
    QVERIFY(MainForm->Extra1->actions().contains(MainForm->Sombra1));
    MainForm->Sombra1->trigger();
    QVERIFY(frm_Sombra->isVisible());
    // Spring afternoon: the shadow of the drawn design, in its frame.
    const TInstanteLegal tarde{2026, 4, 15, 16, 30};
    frm_Sombra->PonInstante(tarde);
    QVERIFY(MainForm->Image1->Sombra().has_value());
    const TSombraPunta s = *MainForm->Image1->Sombra();
    const TSombraPunta esperada = SombraEnInstante(Documento().reloj, GeometriaSombra(Documento().reloj, Documento().mundo), SegundosUnixLegal(tarde, 2));
    QVERIFY(s.HaySol());
    QCOMPARE(s.x, esperada.x);
    QCOMPARE(s.y, esperada.y);
    QVERIFY(s.x > Documento().reloj.CentroX && s.x < Documento().reloj.MarcoAncho && s.y < Documento().reloj.MarcoAlto);
    QVERIFY(frm_Sombra->LabelSombra->text().startsWith(QStringLiteral("Sombra de la punta")));
    // The dot is on the picture, where the drawing put the frame.
    const QImage vista = MainForm->Image1->grab().toImage();
    const QColor punto = vista.pixelColor(qRound(Documento().reloj.MarcoIzquierda + s.x), qRound(Documento().reloj.MarcoArriba + s.y));
    QVERIFY2(punto.red() > 200 && punto.blue() < 80, qPrintable(punto.name()));
    // The window's hours-ahead choice: one hour later by the clock is the same sun.
    Caracteristicas->UnaHoraMas->setChecked(true);
    frm_Sombra->PonInstante(TInstanteLegal{2026, 4, 15, 15, 30});
    QCOMPARE(MainForm->Image1->Sombra()->x, s.x);
    QCOMPARE(frm_Sombra->LabelAdelanto->text(), QStringLiteral("(UT + 1 h)"));
    Caracteristicas->DosHorasMas->setChecked(true);
    frm_Sombra->PonInstante(tarde);
    // A new size: the shadow is measured in the new frame.
    MainForm->resize(700, 520);
    Asienta();
    const TSombraPunta nueva = *MainForm->Image1->Sombra();
    QVERIFY(std::fabs(nueva.x - s.x) > 5.0);
    QCOMPARE(nueva.x, SombraEnInstante(Documento().reloj, GeometriaSombra(Documento().reloj, Documento().mundo), SegundosUnixLegal(tarde, 2)).x);
    // Night: no shadow, and the window says so.
    frm_Sombra->PonInstante(TInstanteLegal{2026, 4, 15, 23, 30});
    QCOMPARE(MainForm->Image1->Sombra()->estado, ESombra::Noche);
    QCOMPARE(frm_Sombra->LabelSombra->text(), QStringLiteral("Sin sol"));
    // Closing the simulator takes the shadow off.
    frm_Sombra->BtnCerrar->click();
    QVERIFY(!MainForm->Image1->Sombra().has_value());
    QVERIFY(mensajes.empty());
}

// Without preview the record is drawn again for the new size, and the parameter window that
// is open stays open.
void PruebaVistaViva::cambioDeTamanoConLosParametrosAbiertos() {
    const std::string registro = Registro();
    Caracteristicas->show();
    Caracteristicas->CheckVistaPrevia->click();
    CambiaYMira(Caracteristicas->EdLatitudUni, QStringLiteral("35"));
    MainForm->resize(820, 610);
    Asienta();
    QVERIFY(Caracteristicas->isVisible());
    QVERIFY(MainForm->Panel1->isHidden());
    QCOMPARE(MainForm->Image1->Imagen().size(), MainForm->Image1->size());
    QVERIFY(MainForm->Image1->Imagen() == DibujoDeDatos(MainForm->Image1->size()));
    // Only the frame of the record follows the new drawing.
    QVERIFY(std::memcmp(Registro().data(), registro.data(), 0x170) == 0);
    QVERIFY(Registro() != registro);
    QVERIFY(mensajes.empty());
}

// At start the gradient covers the area: the first design is previewed over it all the same,
// a refused value is explained in the window, and Cancel leaves the area empty again.
void PruebaVistaViva::elPrimerDisenoTambienSeVe() {
    DestruyeVentanas();
    CreaVentanas();
    carga->AlCerrar = [] {};
    MainForm->show();
    QVERIFY(QTest::qWaitForWindowExposed(MainForm));
    Caracteristicas->show();
    const std::string registro = Registro();
    CambiaYMira(Caracteristicas->EdDeclinacionUni, QStringLiteral("195"));
    QCOMPARE(Caracteristicas->LineaEstado->text(), QString::fromUtf8(Mensaje::DeclinacionPlano));
    QVERIFY(MainForm->Image1->Imagen().isNull());
    CambiaYMira(Caracteristicas->EdDeclinacionUni, QStringLiteral("15"));
    QVERIFY(Caracteristicas->LineaEstado->text().isEmpty());
    QVERIFY(!MainForm->Image1->Imagen().isNull());
    QVERIFY(MainForm->grad1->isHidden());
    QVERIFY(MainForm->EnVistaPrevia());
    // the preview is the design of the window, drawn for the area
    TDibujoPantalla esperado;
    std::string motivo;
    QVERIFY(DibujaVistaPrevia(Caracteristicas->LeeParametros(), Documento(), MainForm->Image1->width(), MainForm->Image1->height(),
                              esperado, motivo));
    QCOMPARE(MainForm->Image1->Imagen(), esperado.imagen);
    QVERIFY(Registro() == registro);
    Caracteristicas->BitBtn2Click();
    QVERIFY(MainForm->Image1->Imagen().isNull());
    QVERIFY(!MainForm->grad1->isHidden());
    QVERIFY(!MainForm->EnVistaPrevia());
    QVERIFY(Registro() == registro);
    QVERIFY(mensajes.empty());
}

// What the picture shows: the bitmap itself at its own size; stretched and centred on the
// window's grey while the window is being dragged.
void PruebaVistaViva::elDibujoSeVeTalCual() {
    TImagen* imagen = MainForm->Image1;
    auto pantalla = [imagen] { return imagen->grab().toImage().convertToFormat(QImage::Format_RGB32); };
    QCOMPARE(imagen->Imagen().size(), imagen->size());
    QVERIFY(pantalla() == imagen->Imagen());
    const QImage dibujo = imagen->Imagen();
    MainForm->resize(MainForm->size() + QSize(180, -60));
    QCoreApplication::processEvents();
    QVERIFY(imagen->Imagen() == dibujo);
    QVERIFY(imagen->size() != dibujo.size());
    QImage esperada(imagen->size(), QImage::Format_RGB32);
    esperada.fill(imagen->palette().color(QPalette::Window));
    {
        QPainter p(&esperada);
        const QSize s = dibujo.size().scaled(imagen->size(), Qt::KeepAspectRatio);
        p.drawImage(QRect(QPoint((esperada.width() - s.width()) / 2, (esperada.height() - s.height()) / 2), s), dibujo);
    }
    QVERIFY(pantalla() == esperada);
    Asienta();
    QCOMPARE(imagen->Imagen().size(), imagen->size());
    QVERIFY(pantalla() == imagen->Imagen());
}

// A resize along the side that does not limit the frame only moves it: the new bitmap is the
// last one's pixels moved, and the bitmap painted afresh at that size.
void PruebaVistaViva::aResizeThatOnlyMovesTheFrameTakesTheKeptPixels() {
    const TDatosReloj antes = Documento().reloj;
    const bool ancho = antes.MarcoArriba == 0;  // the height limits the frame: widen
    const long movidas = EstadoCapaPantalla().movidas;
    MainForm->resize(MainForm->size() + (ancho ? QSize(40, 0) : QSize(0, 40)));
    Asienta();
    const QSize area = MainForm->Image1->size();
    QCOMPARE(MainForm->Image1->Imagen().size(), area);
    QCOMPARE(Documento().reloj.MarcoAncho, antes.MarcoAncho);
    QCOMPARE(Documento().reloj.MarcoAlto, antes.MarcoAlto);
    QVERIFY(Documento().reloj.MarcoIzquierda != antes.MarcoIzquierda ||
            Documento().reloj.MarcoArriba != antes.MarcoArriba);
    QCOMPARE(EstadoCapaPantalla().movidas, movidas + 1);
    const QImage mostrada = MainForm->Image1->Imagen();
    VaciaCapaPantalla();
    QVERIFY(mostrada == DibujoDeDatos(area));
    QVERIFY(mensajes.empty());
}

QTEST_MAIN(PruebaVistaViva)
#include "qtest_VistaViva.moc"
