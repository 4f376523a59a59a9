// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/VentanaPrincipal.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QRegion>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressBar>
#include <QRadioButton>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>
#include <QUndoStack>

#include <cmath>
#include <sstream>

#include "components/PanelDegradado.h"
#include "formulas/formulas.h"
#include "data/Calculo.h"
#include "data/DatosMundo.h"
#include "data/Diseno.h"
#include "data/FicheroSol.h"
#include "data/Mensajes.h"
#include "idioma/Idioma.h"
#include "data/SombraGnomon.h"
#include "drawing/Dibujo.h"
#include "drawing/PaginaPdf.h"
#include "drawing/PlantillaFichero.h"
#include "shell/About.h"
#include "shell/ArchivosRecientes.h"
#include "shell/Dialogos.h"
#include "shell/Ayuda.h"
#include "shell/Escritorio.h"
#include "shell/MenuIdioma.h"
#include "tools/VentanaSombra.h"
#include "Version.h"

namespace {
QIcon Glifo(const QString& nombre) {
    // two states: the usual picture and the greyed one of a disabled button
    QIcon icono;
    icono.addFile(QStringLiteral(":/glifos/%1.png").arg(nombre), QSize(), QIcon::Normal);
    icono.addFile(QStringLiteral(":/glifos/%1_des.png").arg(nombre), QSize(), QIcon::Disabled);
    return icono;
}

QString NotaDeclinacion() {
    return TMainForm::tr("NOTA: Bienvenido a la \naplicación de cálculo de la\ndeclinación de la pared\n"
                         "cuando se mide la sombra\nde la plomada NO al \nmediodía.\n\nVersión Beta.");
}
}  // namespace

TImagen::TImagen(QWidget* parent) : QWidget(parent) {
    setCursor(Qt::ForbiddenCursor);
    // paintEvent covers every pixel: nothing underneath needs painting first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TImagen::PonDibujo(const TDibujoPantalla& dibujo) {
    QImage anterior = std::move(dibujo_.imagen);
    dibujo_ = dibujo;
    // The next drawing of this size paints into the old bitmap.
    DevuelveBitmap(std::move(anterior));
    RehaceAmpliada();
    update();
}

void TImagen::PonSombra(const TSombraPunta& sombra) {
    sombra_ = sombra;
    update();
}

void TImagen::QuitaSombra() {
    sombra_.reset();
    update();
}

void TImagen::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    zoom_.Limita(size());
    RehaceAmpliada();
    if (AlCambiarTamano) AlCambiarTamano();
}

void TImagen::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QColor fondo = palette().color(QPalette::Window);
    const QImage& imagen = dibujo_.imagen;
    if (imagen.isNull()) {
        p.fillRect(rect(), fondo);
        return;
    }
    if (zoom_.Ampliada() && !ampliada_.isNull()) {
        if (ampliada_.size() != size()) p.fillRect(rect(), fondo);
        p.drawImage(0, 0, ampliada_);
        if (!sombra_) return;
        p.translate(-zoom_.Origen());
        PintaSombra(p, MarcoSombra(relojAmpliado_, dibujo_.mundo), *sombra_);
        return;
    }
    // Until it is drawn again for the area: stretched, keeping its proportions, and centred.
    const QSize s = imagen.size().scaled(size(), Qt::KeepAspectRatio);
    const QRect r(QPoint((width() - s.width()) / 2, (height() - s.height()) / 2), s);
    // At its own size the opaque picture covers its rectangle exactly: the background only
    // around it.
    if (s == imagen.size() && !imagen.hasAlphaChannel())
        for (const QRect& franja : QRegion(rect()).subtracted(r)) p.fillRect(franja, fondo);
    else
        p.fillRect(rect(), fondo);
    p.drawImage(r, imagen);
    if (!sombra_) return;
    p.translate(r.topLeft());
    p.scale(static_cast<double>(r.width()) / imagen.width(), static_cast<double>(r.height()) / imagen.height());
    PintaSombra(p, MarcoSombra(dibujo_.datos, dibujo_.mundo), *sombra_);
}

TMainForm::TMainForm(TCaracteristicas* parametros, QWidget* parent)
    : QMainWindow(parent), parametros_(parametros) {
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(QStringLiteral("Orvanto v" ORVANTO_VERSION));
    QFont f(QStringLiteral("System"));
    f.setPixelSize(13);
    setFont(f);
    QPalette gris = palette();
    gris.setColor(QPalette::Window, QColor(192, 192, 192));
    setPalette(gris);
    resize(1024, 700);

    auto* central = new QWidget;
    central->setObjectName(QStringLiteral("Cliente"));
    auto* rejilla = new QGridLayout(central);
    rejilla->setContentsMargins(0, 0, 0, 0);
    rejilla->setSpacing(0);
    setCentralWidget(central);

    CreaBarraHerramientas();
    rejilla->addWidget(SpeedPanel, 0, 0);

    Image1 = new TImagen(central);
    Image1->setObjectName(QStringLiteral("Image1"));
    // A new size is drawn for once it has settled, not at every step of a drag.
    TemporizadorTamano = new QTimer(this);
    TemporizadorTamano->setObjectName(QStringLiteral("TemporizadorTamano"));
    TemporizadorTamano->setSingleShot(true);
    TemporizadorTamano->setInterval(100);
    connect(TemporizadorTamano, &QTimer::timeout, this, &TMainForm::TamanoAsentado);
    Image1->AlCambiarTamano = [this] {
        if (!Image1->Imagen().isNull()) TemporizadorTamano->start();
    };
    rejilla->addWidget(Image1, 1, 0);
    rejilla->setRowStretch(1, 1);
    // Covers the drawing area until the first dial is drawn.
    grad1 = new TgradientPanel(central);
    grad1->setObjectName(QStringLiteral("grad1"));
    grad1->setDireccion(TDireccion::Vertical);
    grad1->setBeginColor(ColorBlanco());
    grad1->setEndColor(ColorNegro());
    rejilla->addWidget(grad1, 1, 0);
    grad1->raise();

    CreaMenus();
    EnlazaBotones();
    CreaMenusDocumento();
    CreaBarraEstado();
    CreaPanelProgreso();

    OpenDialog = new QFileDialog(this);
    OpenDialog->setObjectName(QStringLiteral("OpenDialog"));
    OpenDialog->setOption(QFileDialog::DontUseNativeDialog);
    OpenDialog->setFileMode(QFileDialog::ExistingFile);
    OpenDialog->setAcceptMode(QFileDialog::AcceptOpen);
    OpenDialog->setNameFilters({tr("Relojes de sol (*.sol *.SOL)"), tr("Todos los ficheros (*)")});

    SaveDialog = new QFileDialog(this);
    SaveDialog->setObjectName(QStringLiteral("SaveDialog"));
    SaveDialog->setOption(QFileDialog::DontUseNativeDialog);
    SaveDialog->setWindowTitle(tr("Guardar el Reloj..."));
    SaveDialog->setAcceptMode(QFileDialog::AcceptSave);
    SaveDialog->setFileMode(QFileDialog::AnyFile);
    SaveDialog->setDefaultSuffix(QStringLiteral("sol"));

    parametros_->EstableceVentanaPrincipal(this);
    EnlazaDibujo();
}

TMainForm::~TMainForm() {
    // the steps go first and quietly: their stack tells whoever listens as it empties
    if (Documento) {
        disconnect(Documento, nullptr, this, nullptr);
        disconnect(Documento->Pila(), nullptr, this, nullptr);
        delete Documento;
        Documento = nullptr;
    }
    if (parametros_) {
        parametros_->EstableceVentanaPrincipal(nullptr);
        parametros_->AlCambiar = nullptr;
    }
}

void TMainForm::CreaBarraHerramientas() {
    SpeedPanel = new QFrame;
    SpeedPanel->setObjectName(QStringLiteral("SpeedPanel"));
    SpeedPanel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    SpeedPanel->setLineWidth(1);
    SpeedPanel->setFixedHeight(33);
    auto* capa = new QHBoxLayout(SpeedPanel);
    capa->setContentsMargins(1, 1, 1, 1);
    gradientPanel1 = new TgradientPanel;
    gradientPanel1->setObjectName(QStringLiteral("gradientPanel1"));
    gradientPanel1->setDireccion(TDireccion::Vertical);
    gradientPanel1->setBeginColor(ColorNegro());
    gradientPanel1->setEndColor(ColorBlanco());
    capa->addWidget(gradientPanel1);

    auto boton = [&](const char* nombre, const QString& texto, const QString& glifo, const QString& hint,
                     int x, int ancho) {
        auto* b = new QToolButton(gradientPanel1);
        b->setObjectName(QString::fromLatin1(nombre));
        b->setText(texto);
        b->setIcon(Glifo(glifo));
        b->setIconSize(QSize(16, 16));
        b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        b->setAutoRaise(true);
        b->setGeometry(x, 3, ancho, 25);
        const auto barra = hint.indexOf(QLatin1Char('|'));
        b->setToolTip(barra < 0 ? hint : hint.left(barra));
        return b;
    };
    int x = 4;
    SpeedButton1 = boton("SpeedButton1", tr("Nuevo"), QStringLiteral("nuevo"), tr("Nuevo|"), x, 70);
    OpenBtn = boton("OpenBtn", tr("Abre"), QStringLiteral("abrir"), tr("Abrir|"), x += 72, 70);
    SaveBtn = boton("SaveBtn", tr("Graba"), QStringLiteral("grabar"), tr("Guardar|"), x += 72, 70);
    PrintBtn = boton("PrintBtn", tr("Impri."), QStringLiteral("imprimir"), tr("Imprimir|"), x += 72, 70);
    Optionbtn = boton("Optionbtn", tr("Prop."), QStringLiteral("propiedades"), tr("Modificar opciones|"), x += 72, 70);
    ReDrawBtn = boton("ReDrawBtn", tr("Redraw"), QStringLiteral("redibujar"), tr("Redibujar el reloj|"), x + 72, 73);
    btnHelp = boton("btnHelp", tr("Ayuda"), QStringLiteral("ayuda"), QString(), x += 72, 70);
    ExitBtn = boton("ExitBtn", tr("Salir"), QStringLiteral("salir"), tr("Salir|"), x += 72, 70);
    ReDrawBtn->setVisible(false);
    // the buttons stand where they are placed: the panel never narrower than the row of them
    gradientPanel1->setMinimumWidth(ExitBtn->geometry().right() + 4);
}

void TMainForm::EnlazaBotones() {
    // The two tool-bar commands without a menu item have their actions too.
    Propiedades1 = new QAction(tr("Prop."), this);
    Propiedades1->setObjectName(QStringLiteral("Propiedades1"));
    connect(Propiedades1, &QAction::triggered, this, &TMainForm::OptionbtnClick);
    Redibujar1 = new QAction(tr("Redraw"), this);
    Redibujar1->setObjectName(QStringLiteral("Redibujar1"));
    connect(Redibujar1, &QAction::triggered, this, &TMainForm::ReDrawBtnClick);
    for (auto* a : {Propiedades1, Redibujar1}) a->setEnabled(false);
    // A button runs its command's action and follows its enabling, so a command is enabled
    // in one place for the menu and the tool bar; the buttons keep their own short texts.
    const std::pair<QToolButton*, QAction*> pares[] = {
        {SpeedButton1, Nuevo1}, {OpenBtn, OpenItem},       {SaveBtn, SaveItem},       {PrintBtn, Imprimir1},
        {Optionbtn, Propiedades1}, {ReDrawBtn, Redibujar1}, {btnHelp, Contenido1}, {ExitBtn, ExitItem}};
    for (const auto& [boton, accion] : pares) {
        boton->setEnabled(accion->isEnabled());
        connect(accion, &QAction::changed, boton, [b = boton, a = accion] { b->setEnabled(a->isEnabled()); });
        connect(boton, &QToolButton::clicked, accion, &QAction::trigger);
    }
}

void TMainForm::CreaMenus() {
    auto accion = [&](QMenu* menu, const char* nombre, const QString& texto, const QList<QKeySequence>& atajos,
                      void (TMainForm::*manejador)()) {
        auto* a = menu->addAction(texto);
        a->setObjectName(QString::fromLatin1(nombre));
        if (!atajos.isEmpty()) a->setShortcuts(atajos);
        connect(a, &QAction::triggered, this, manejador);
        return a;
    };
    // In Spanish the program's own keys; in English the platform's, which an English user's
    // hands already know (Ctrl+A selects all elsewhere).
    const bool espanol = IdiomaInstalado() == EIdioma::Espanol;
    // A platform without a key of its own for one (Quit on some) gets the common one.
    auto atajos = [espanol](QKeySequence propio, std::initializer_list<QKeySequence::StandardKey> estandar,
                            QKeySequence comun = {}) {
        if (espanol) return QList<QKeySequence>{propio};
        QList<QKeySequence> r;
        for (QKeySequence::StandardKey k : estandar)
            for (const QKeySequence& q : QKeySequence::keyBindings(k))
                if (!r.contains(q)) r << q;
        if (r.isEmpty() && !comun.isEmpty()) r << comun;
        return r;
    };
    FileMenu = menuBar()->addMenu(tr("&Archivo"));
    FileMenu->setObjectName(QStringLiteral("FileMenu"));
    Nuevo1 = accion(FileMenu, "Nuevo1", tr("&Nuevo"), atajos(QKeySequence(Qt::CTRL | Qt::Key_N), {QKeySequence::New}),
                    &TMainForm::Nuevo1Click);
    OpenItem = accion(FileMenu, "OpenItem", tr("&Abrir"), atajos(QKeySequence(Qt::CTRL | Qt::Key_A), {QKeySequence::Open}),
                      &TMainForm::OpenItemClick);
    // The one save command answers both keys.
    SaveItem = accion(FileMenu, "SaveItem", tr("&Guardar como..."),
                      atajos(QKeySequence(Qt::CTRL | Qt::Key_G), {QKeySequence::Save, QKeySequence::SaveAs}),
                      &TMainForm::SaveItemClick);
    FileMenu->addSeparator();
    ExitItem = accion(FileMenu, "ExitItem", tr("&Salir"), atajos(QKeySequence(Qt::ALT | Qt::Key_X), {QKeySequence::Quit}, QKeySequence(Qt::CTRL | Qt::Key_Q)),
                      &TMainForm::ExitItemClick);
    FileMenu->addSeparator();
    ExportarDXF1 = accion(FileMenu, "ExportarDXF1", tr("&Exportar a DXF"), {}, &TMainForm::ExportarDXF1Click);
    Taller1 = accion(FileMenu, "Taller1", tr("DXF de &taller (mm, por capas)..."), {}, &TMainForm::Taller1Click);
    Imprimir1 = accion(FileMenu, "Imprimir1", tr("&Imprimir"), atajos(QKeySequence(Qt::CTRL | Qt::Key_P), {QKeySequence::Print}),
                       &TMainForm::Imprimir1Click);
    Plantilla1 = accion(FileMenu, "Plantilla1", tr("Plantilla a tamaño real..."), {}, &TMainForm::Plantilla1Click);
    Estilo1 = accion(FileMenu, "Estilo1", tr("Plantilla del e&stilo..."), {}, &TMainForm::Estilo1Click);
    Modelo1 = accion(FileMenu, "Modelo1", tr("&Modelo para imprimir en 3D (STL)..."), {}, &TMainForm::Modelo1Click);
    for (auto* a : {SaveItem, ExportarDXF1, Imprimir1, Plantilla1, Taller1, Estilo1, Modelo1}) a->setEnabled(false);

    Extra1 = menuBar()->addMenu(tr("Utilidades Extra!"));
    Extra1->setObjectName(QStringLiteral("Extra1"));
    Declina = accion(Extra1, "Declina", tr("Declinación NO al mediodía"), {}, &TMainForm::DeclinaClick);
    tiempo = accion(Extra1, "tiempo", tr("Ecuación del tiempo"), {}, &TMainForm::tiempoClick);
    Sombra1 = accion(Extra1, "Sombra1", tr("Sombra del gnomon"), {}, &TMainForm::Sombra1Click);

    Help1 = menuBar()->addMenu(tr("A&yuda"));
    Help1->setObjectName(QStringLiteral("Help1"));
    Contenido1 = accion(Help1, "Contenido1", tr("&Contenido"), {}, &TMainForm::Contenido1Click);
    About1 = accion(Help1, "About1", tr("&Acerca de..."), {}, &TMainForm::About1Click);
    Help1->addSeparator();
    AnadeMenuIdioma(Help1, this);
}

void TMainForm::CreaBarraEstado() {
    StatusBar = new QStatusBar;
    StatusBar->setObjectName(QStringLiteral("StatusBar"));
    StatusBar->setSizeGripEnabled(false);
    const int anchos[7] = {100, 80, 150, 50, 50, 50, 50};
    for (int i = 0; i < 7; ++i) {
        auto* l = new QLabel;
        l->setObjectName(QStringLiteral("StatusBarPanel%1").arg(i));
        l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        // a longer text widens its panel rather than being cut
        l->setMinimumWidth(anchos[i]);
        Paneles[static_cast<std::size_t>(i)] = l;
        StatusBar->addWidget(l, i == 6 ? 1 : 0);
    }
    setStatusBar(StatusBar);
    // As tall from the start as with their texts, in the letters they will have: the first
    // dial's texts would otherwise grow the bar, shrink the area and draw the dial twice.
    for (QLabel* l : Paneles) {
        l->ensurePolished();
        l->setText(QStringLiteral("Ág"));
        l->setMinimumHeight(l->sizeHint().height());
        l->clear();
    }
}

void TMainForm::CreaPanelProgreso() {
    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameStyle(QFrame::Box | QFrame::Plain);
    Panel1->setLineWidth(1);
    Panel1->setGeometry(0, 120, 305, 79);
    Image2 = new QLabel(Panel1);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setGeometry(1, 1, 303, 77);
    Image2->setScaledContents(true);
    Image2->setPixmap(QPixmap(QStringLiteral(":/imagenes/progreso.png")));
    QFont negrita = font();
    negrita.setBold(true);
    Label1 = new QLabel(tr("Actual:"), Panel1);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(negrita);
    Label1->setGeometry(10, 8, 90, 16);
    Label2 = new QLabel(Panel1);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setGeometry(96, 8, 201, 16);
    Label3 = new QLabel(tr("Proceso total:"), Panel1);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setFont(negrita);
    Label3->setGeometry(10, 32, 120, 16);
    PORCENTAJE = new QLabel(QStringLiteral("0 %"), Panel1);
    PORCENTAJE->setObjectName(QStringLiteral("PORCENTAJE"));
    PORCENTAJE->setGeometry(240, 32, 56, 16);
    PORCENTAJE->setVisible(false);
    ProgressBar2 = new QProgressBar(Panel1);
    ProgressBar2->setObjectName(QStringLiteral("ProgressBar2"));
    ProgressBar2->setRange(0, 100);
    ProgressBar2->setValue(0);
    ProgressBar2->setTextVisible(false);
    ProgressBar2->setGeometry(10, 52, 285, 16);
    Panel1->setVisible(false);
}

void TMainForm::EnlazaDibujo() {
    enlace_.OcultaParametros = [this] {
        if (parametros_) parametros_->hide();
        repaint();
    };
    enlace_.MuestraProgreso = [this] {
        const double izquierda = (width() - Panel1->width()) / 2.0;
        Panel1->move(static_cast<int>(std::nearbyint(izquierda)), 120);
        Panel1->show();
        Panel1->raise();
        Panel1->repaint();
    };
    enlace_.OcultaProgreso = [this] { Panel1->hide(); };
    enlace_.Progreso = [this](const std::string& paso, int porcentaje, int barra) {
        // no events run during a drawing: paint now
        Label2->setText(QString::fromStdString(paso));
        PORCENTAJE->setText(QStringLiteral("%1 %").arg(porcentaje));
        ProgressBar2->setValue(barra);
        Panel1->repaint();
    };
    enlace_.HabilitaImprimir = [this](bool si) { Imprimir1->setEnabled(si); };
    enlace_.HabilitaOrdenes = [this] { HabilitaOrdenes(); };
}

void TMainForm::HabilitaOrdenes() {
    for (auto* a : {ExportarDXF1, Imprimir1, SaveItem, Plantilla1, Taller1, Estilo1, Modelo1, Propiedades1, Redibujar1})
        a->setEnabled(true);
}

void TMainForm::PonTextoPanel(int panel, const QString& texto) {
    if (panel >= 0 && panel < 7) Paneles[static_cast<std::size_t>(panel)]->setText(texto);
}

QString TMainForm::TextoPanel(int panel) const {
    if (panel < 0 || panel >= 7) return {};
    return Paneles[static_cast<std::size_t>(panel)]->text();
}

int TMainForm::AnchoArea() const { return Image1->width() >= 16 && Image1->height() >= 16 ? Image1->width() : 1280; }
int TMainForm::AltoArea() const { return Image1->width() >= 16 && Image1->height() >= 16 ? Image1->height() : 800; }

void TMainForm::PonDibujo(const TDibujoPantalla& dibujo) {
    Image1->PonDibujo(dibujo);
    if (sombra_ && sombra_->isVisible()) sombra_->Actualiza();
}

bool TMainForm::DibujaPantalla() { return DibujaPantalla(enlace_); }

bool TMainForm::DibujaPantalla(const TEnlaceVentanas& enlace) {
    TDispositivos d;
    d.anchoPantalla = AnchoArea();
    d.altoPantalla = AltoArea();
    QImage imagen;
    d.imagen = &imagen;
    const bool hecho = DibujaReloj(diseno_, EDestino::Pantalla, d, &enlace);
    if (hecho && !imagen.isNull()) {
        TDibujoPantalla dibujo;
        dibujo.imagen = imagen;
        dibujo.datos = diseno_.reloj;
        dibujo.mundo = diseno_.mundo;
        dibujo.correccion = diseno_.correccion;
        dibujo.unaHoraMas = diseno_.unaHoraMas;
        PonDibujo(dibujo);
        // What a preview puts back from now on.
        anterior_ = dibujo;
    }
    return hecho;
}

bool TMainForm::MuestraVistaPrevia(const TParametrosReloj& p, std::string& motivo) {
    // The first design too: the gradient steps aside while it is previewed.
    if (!vistaPrevia_) {
        anterior_ = grad1->isHidden() ? Image1->Dibujo() : TDibujoPantalla{};
        fondoAntes_ = !grad1->isHidden();
    }
    TDibujoPantalla d;
    if (!DibujaVistaPrevia(p, diseno_, AnchoArea(), AltoArea(), d, motivo)) return false;
    vistaPrevia_ = p;
    PonDibujo(d);
    grad1->hide();
    return true;
}

void TMainForm::TerminaVistaPrevia(bool restaura) {
    if (!vistaPrevia_) return;
    vistaPrevia_.reset();
    if (restaura && fondoAntes_) {
        // nothing had been drawn before the preview: the area is empty again
        PonDibujo(TDibujoPantalla{});
        grad1->show();
        grad1->raise();
    } else if (restaura && !anterior_.Vacio()) {
        PonDibujo(anterior_);
        // The drawing put back was made for another size of the area.
        if (anterior_.imagen.size() != QSize(AnchoArea(), AltoArea())) TemporizadorTamano->start();
    }
    fondoAntes_ = false;
}

void TMainForm::TamanoAsentado() {
    if (Image1->Imagen().isNull()) return;
    if (Image1->Imagen().size() == QSize(AnchoArea(), AltoArea())) return;
    if (vistaPrevia_) {
        std::string motivo;
        TDibujoPantalla d;
        if (DibujaVistaPrevia(*vistaPrevia_, diseno_, AnchoArea(), AltoArea(), d, motivo)) PonDibujo(d);
        return;
    }
    // The design again, quietly: a parameter window left open stays, no progress panel.
    DibujaEnSilencio();
}

void TMainForm::EstableceSombra(Tfrm_Sombra* sombra) {
    sombra_ = sombra;
    if (!sombra_) return;
    // The dial's legal time: the mean time of its meridian plus the hours ahead of it.
    sombra_->Adelanto = [this] {
        return AdelantoSobreUT(Image1->Dibujo().mundo, diseno_.unaHoraMas);
    };
    sombra_->RelojLegal = [this] {
        const TDibujoPantalla& d = Image1->Dibujo();
        const double latitud = RadAGrados(d.datos.Latitud);
        return Tfrm_Sombra::TRelojLegal{d.mundo, diseno_.unaHoraMas, d.mundo.Sur ? -latitud : latitud,
                                        d.datos.Longitud};
    };
    sombra_->MuestraSombra = [this](double segundos) { return MuestraSombra(segundos); };
    sombra_->OcultaSombra = [this] { OcultaSombra(); };
    sombra_->MarcoCm = [this]() -> std::optional<Tfrm_Sombra::TMarcoCm> {
        const TDibujoPantalla& d = Image1->Dibujo();
        if (d.Vacio() || !grad1->isHidden()) return std::nullopt;
        return Tfrm_Sombra::TMarcoCm{static_cast<double>(d.datos.MarcoAncho), static_cast<double>(d.datos.MarcoAlto),
                                     std::fabs(d.datos.Anchura), std::fabs(d.datos.Altura)};
    };
}

std::optional<TSombraPunta> TMainForm::MuestraSombra(double segundosUnix) {
    const TDibujoPantalla& d = Image1->Dibujo();
    if (d.Vacio() || !grad1->isHidden()) {
        Image1->QuitaSombra();
        return std::nullopt;
    }
    const TSombraPunta s = SombraEnInstante(d.datos, GeometriaSombra(d.datos, d.mundo), segundosUnix, d.mundo.Sur);
    Image1->PonSombra(s);
    return s;
}

void TMainForm::OcultaSombra() { Image1->QuitaSombra(); }

void TMainForm::Sombra1Click() {
    if (!sombra_) return;
    sombra_->show();
    sombra_->raise();
    sombra_->activateWindow();
}

bool TMainForm::HayRelojQueDibujar() const { return DatosDibujables(diseno_, EDestino::Pantalla); }

void TMainForm::OcultaFondo() {
    // Over an empty area the gradient stays: only a drawn dial replaces it.
    if (!Image1->Imagen().isNull()) grad1->hide();
}

void TMainForm::MuestraParametros() {
    ColocaParametros();
    // modal to this window only: the side tools stay usable beside it
    MuestraModal(parametros_, this);
}

void TMainForm::Nuevo1Click() {
    bool descartado = false;
    if (!PreguntaGuardar(&descartado)) return;
    if (descartado) {
        // What the user threw away goes: a new design as a bare start gives one, the window's
        // defaults and no drawing.
        AplicaEstado(TEstadoDiseno{});
        for (auto* a : {ExportarDXF1, Imprimir1, SaveItem, Plantilla1, Taller1, Estilo1, Propiedades1, Redibujar1})
            a->setEnabled(false);
    }
    // Otherwise the entries stay as a start for the new design; it has no file and nothing accepted.
    Documento->Empieza(EstadoActual(), QString(), true);
    MuestraParametros();
}
void TMainForm::OptionbtnClick() { MuestraParametros(); }
void TMainForm::ReDrawBtnClick() { DibujaPantalla(); }

void TMainForm::OpenItemClick() {
    if (!PreguntaGuardar()) return;
    PreparaDialogo(OpenDialog, true);
    if (OpenDialog->exec() != QDialog::Accepted) return;
    const QStringList elegidos = OpenDialog->selectedFiles();
    if (elegidos.isEmpty()) return;
    AbreFichero(elegidos.first());
}

bool TMainForm::AbreFichero(const QString& ruta) {
    try {
        LeeFicheroSol(ruta.toStdString(), diseno_);
    } catch (const std::exception& e) {
        // the design and the window stay as they were; the message says which file and why
        MuestraMensaje(std::string(Mensaje::FicheroCorrompido) + "\n" + e.what());
        return false;
    }
    RecuerdaCarpeta(ruta);
    parametros_->CopiaDatosAVentana();
    DisenoAbierto(ruta);
    AvisaDecimales();
    MuestraParametros();
    return true;
}

void TMainForm::AvisaDecimales() {
    const std::string aviso = AvisoDecimales(DecimalesCambiados(diseno_));
    if (!aviso.empty()) MuestraMensaje(aviso);
}

void TMainForm::DiceFallo(const QString& que, const EErrorES& e) {
    MuestraMensaje((que + QLatin1Char('\n') + TraduceMensaje(std::string(e.what()))).toStdString());
}

void TMainForm::SaveItemClick() { GuardaComo(); }

bool TMainForm::GuardaComo() {
    SaveDialog->setNameFilter(tr("Ficheros ORVANTO (*.sol *.SOL)"));
    SaveDialog->setDefaultSuffix(QStringLiteral("sol"));
    PreparaDialogo(SaveDialog, false);
    if (SaveDialog->exec() != QDialog::Accepted) return false;
    const QStringList elegidos = SaveDialog->selectedFiles();
    if (elegidos.isEmpty()) return false;
    return GuardaFichero(elegidos.first());
}

bool TMainForm::GuardaFichero(const QString& ruta) {
    // Data of a later version that this one cannot write: said before it is lost.
    if (PierdeDatosNuevos(diseno_)) MuestraMensaje(Mensaje::PierdeDatosNuevos);
    try {
        GrabaFicheroSol(ruta.toStdString(), diseno_);
    } catch (const EErrorES& e) {
        DiceFallo(tr("No se ha podido guardar el reloj."), e);
        return false;
    }
    RecuerdaCarpeta(ruta);
    Documento->Guardado(ruta);
    ArchivosRecientes::Anade(ruta);
    ActualizaRecientes();
    return true;
}

void TMainForm::Imprimir1Click() {
    QPrinter impresora(QPrinter::HighResolution);
    QPrintDialog dialogo(&impresora, this);
    dialogo.setObjectName(QStringLiteral("PrintDialog"));
    if (dialogo.exec() != QDialog::Accepted) return;
    ImprimeEn(impresora);
}

bool TMainForm::ImprimeEn(QPrinter& impresora) {
    const QString destino = impresora.outputFormat() == QPrinter::PdfFormat ? impresora.outputFileName() : QString();
    if (destino.isEmpty()) {
        // a design that cannot be drawn safely is refused with its reason
        return ImprimeReloj(impresora, diseno_, &enlace_);
    }
    // Printing to a file: the page is made in memory and put in place whole, so a failure
    // never leaves half a file or destroys an older one.
    try {
        std::string pagina;
        if (!ImprimePdfEnMemoria(impresora, [&] { return ImprimeReloj(impresora, diseno_, &enlace_); }, destino.toStdString(), pagina))
            return false;
        EscribeFicheroSeguro(destino.toStdString(), pagina);
    } catch (const EErrorES& e) {
        DiceFallo(tr("No se ha podido imprimir."), e);
        return false;
    }
    return true;
}

void TMainForm::ExportarDXF1Click() {
    SaveDialog->setNameFilter(tr("Ficheros DXF (*.DXF *.dxf)"));
    // a drawing named without extension is still a DXF file
    SaveDialog->setDefaultSuffix(QStringLiteral("DXF"));
    PreparaDialogo(SaveDialog, false);
    const int resultado = SaveDialog->exec();
    // the dialog adds its suffix when asked for the files: ask before it is the record's again
    const QStringList elegidos = SaveDialog->selectedFiles();
    SaveDialog->setDefaultSuffix(QStringLiteral("sol"));
    if (resultado != QDialog::Accepted || elegidos.isEmpty()) return;
    ExportaDXF(elegidos.first());
}

bool TMainForm::ExportaDXF(const QString& ruta) {
    std::ostringstream dxf;
    TDispositivos d;
    d.dxf = &dxf;
    if (!DibujaReloj(diseno_, EDestino::DXF, d, &enlace_)) return false;  // nothing written: the reason was shown
    try {
        EscribeFicheroSeguro(ruta.toStdString(), dxf.str());
    } catch (const EErrorES& e) {
        DiceFallo(tr("No se ha podido exportar el dibujo."), e);
        return false;
    }
    return true;
}

void TMainForm::Plantilla1Click() {
    const QString ruta = PideFichero(tr("Plantilla a tamaño real"),
                                     {tr("Plantilla PDF, hojas A4 (*.pdf *.PDF)"), tr("Plantilla SVG (*.svg *.SVG)")},
                                     {QStringLiteral("pdf"), QStringLiteral("svg")});
    if (!ruta.isEmpty()) GuardaPlantilla(ruta);
}

bool TMainForm::GuardaPlantilla(const QString& ruta) {
    const bool svg = ruta.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive);
    try {
        std::string bytes;
        if (!HazPlantilla(svg, diseno_, bytes, &enlace_)) return false;  // reason shown
        EscribeFicheroSeguro(ruta.toStdString(), bytes);
    } catch (const EErrorES& e) {
        DiceFallo(tr("No se ha podido crear la plantilla."), e);
        return false;
    }
    return true;
}

void TMainForm::Contenido1Click() {
    if (!VentanaAyuda) VentanaAyuda = new TVentanaAyuda(this);
    VentanaAyuda->MuestraContenido(ArchivoAyuda);
}

void TMainForm::btnHelpClick() { Contenido1Click(); }

void TMainForm::About1Click() {
    if (!acercaDe_) return;
    acercaDe_->show();
    acercaDe_->raise();
    acercaDe_->activateWindow();
}

void TMainForm::DeclinaClick() {
    // A wall is measured before any dial exists: the tool takes its place from the parameter
    // window and lets the user change it.
    // The tool first and its note over it: when the note closes, a window manager gives the
    // focus back to the note's own window, not to this one behind it.
    if (pared_) {
        pared_->show();
        pared_->raise();
        pared_->activateWindow();
    }
    MuestraSobre(pared_, [] { MuestraMensaje(NotaDeclinacion().toStdString()); });
}

void TMainForm::tiempoClick() {
    if (!tiempo_) return;
    tiempo_->show();
    tiempo_->raise();
    tiempo_->activateWindow();
}

void TMainForm::ExitItemClick() { close(); }

void TMainForm::closeEvent(QCloseEvent* e) {
    if (!PreguntaGuardar()) {
        e->ignore();
        return;
    }
    e->accept();
    if (AlCerrar) AlCerrar();
}
