// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/Presentacion.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include "components/PanelDegradado.h"
#include "data/FicheroSol.h"
#include "data/Mensajes.h"
#include "windows/VentanaParametros.h"
#include "shell/Escritorio.h"
#include "shell/VentanaPrincipal.h"
#include "Version.h"

namespace {
QLabel* Titulo(QWidget* padre, const char* nombre, const QString& texto, const QColor& color, int x, int y) {
    auto* l = new QLabel(texto, padre);
    l->setObjectName(QString::fromLatin1(nombre));
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPixelSize(35);
    f.setBold(true);
    l->setFont(f);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, color);
    l->setPalette(p);
    l->setAttribute(Qt::WA_TranslucentBackground);
    l->adjustSize();
    l->move(x, y);
    return l;
}

// A contact address is as long as it is: the letters get smaller rather than cut.
void EncogeHastaCaber(QLabel* l) {
    QFont f = l->font();
    for (int px = f.pixelSize(); px > 7 && QFontMetrics(f).horizontalAdvance(l->text()) > l->width(); --px) {
        f.setPixelSize(px - 1);
        l->setFont(f);
    }
}

QLabel* Linea(QWidget* padre, const char* nombre, const QString& texto, int x, int y, int ancho) {
    auto* l = new QLabel(texto, padre);
    l->setObjectName(QString::fromLatin1(nombre));
    l->setGeometry(x, y, ancho, 16);
    return l;
}
}  // namespace

Tcarga::Tcarga(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("carga"));
    setWindowTitle(tr("Orvanto v%1 · por el equipo Orvanto").arg(QStringLiteral(ORVANTO_VERSION)));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint);
    setFixedSize(395, 264);
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPixelSize(11);
    setFont(f);

    Image2 = new QLabel(this);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setGeometry(0, 0, 395, 264);
    Image2->setScaledContents(true);
    Image2->setPixmap(QPixmap(QStringLiteral(":/imagenes/carga.png")));

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(24, 22, 32, 32);
    Image1->setPixmap(QPixmap(QStringLiteral(":/imagenes/icono.png")));

    Label1 = Titulo(this, "Label1", QStringLiteral("ORVANTO v" ORVANTO_VERSION), Qt::black, 72, 18);
    // the red word 3 pixels left of and above the black one, and the blue version likewise
    Label2 = Titulo(this, "Label2", QStringLiteral("ORVANTO"), Qt::red, Label1->x() - 3, Label1->y() - 3);
    const int avance = Label1->fontMetrics().horizontalAdvance(QStringLiteral("ORVANTO "));
    Label4 = Titulo(this, "Label4", QStringLiteral("v" ORVANTO_VERSION), Qt::blue, Label1->x() - 3 + avance, Label1->y() - 3);

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(25, 70, 345, 3);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Panel1->setLineWidth(1);

    Label3 = Linea(this, "Label3", tr("Fichero a Abrir:"), 25, 100, 100);
    Label3->setEnabled(false);
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setGeometry(25, 118, 345, 21);
    Edit1->setEnabled(false);

    // the two lines above the button row, so that the whole address shows
    Label5 = Linea(this, "Label5", tr("Relojes de sol para cualquier plano · equipo Orvanto"), 25, 186, 345);
    Label6 = Linea(this, "Label6", tr("Contacto: %1").arg(QStringLiteral(ORVANTO_CONTACTO)), 25, 204, 345);
    EncogeHastaCaber(Label6);

    Button1 = new QPushButton(tr("Empieza!"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(150, 160, 95, 25);
    Button1->setDefault(true);
    Button1->setEnabled(false);
    Button1->setVisible(false);
    Button2 = new QPushButton(tr("&Salir"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button2->setGeometry(310, 226, 60, 22);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
    Timer2 = new QTimer(this);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    connect(Timer1, &QTimer::timeout, this, &Tcarga::Timer1Timer);
    connect(Timer2, &QTimer::timeout, this, &Tcarga::Timer2Timer);
    connect(Button1, &QPushButton::clicked, this, &Tcarga::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &Tcarga::Button2Click);

    const QStringList todos = QCoreApplication::arguments();
    argumentos_ = todos.mid(1);
}

void Tcarga::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    if (QScreen* s = screen()) move(s->availableGeometry().center() - rect().center());
    // Without a window manager a window may never be activated: the first showing counts.
    FormActivate();
}

void Tcarga::changeEvent(QEvent* e) {
    QWidget::changeEvent(e);
    if (e->type() == QEvent::ActivationChange && isActiveWindow()) FormActivate();
}

void Tcarga::FormActivate() {
    if (!argumentos_.isEmpty()) {
        Label3->setEnabled(true);
        Edit1->setText(argumentos_.first());
    }
    // Only the first activation starts the timers; later ones leave them running.
    if (!activada_) {
        activada_ = true;
        Timer1->start();
        Timer2->start(2000);
    }
}

void Tcarga::Timer1Timer() {
    Timer1->stop();
    if (principal_) {
        principal_->showMaximized();
        // it takes no input until the work has started
        principal_->setEnabled(false);
    }
    raise();
    activateWindow();
    Button1->setEnabled(true);
}

void Tcarga::Timer2Timer() {
    Timer2->stop();
    Button1Click();
}

void Tcarga::Button1Click() {
    if (principal_) principal_->setEnabled(true);
    if (argumentos_.isEmpty()) {
        if (principal_) principal_->ColocaParametros();
        if (parametros_) parametros_->show();
        hide();
        return;
    }
    hide();
    try {
        if (principal_) {
            TDiseno diseno = principal_->Diseno();
            LeeFicheroSol(argumentos_.first().toStdString(), diseno);
            principal_->PonDiseno(diseno);
        }
    } catch (const std::exception& e) {
        // nothing computed nor drawn; the user goes on from the main window
        MuestraMensaje(e.what());
        return;
    }
    RecuerdaCarpeta(argumentos_.first());
    bool aceptado = true;
    if (parametros_) {
        parametros_->CopiaDatosAVentana();
        if (principal_) principal_->AvisaDecimales();
        aceptado = parametros_->CalculaReloj();
        parametros_->ActualizaBarraEstado();
    }
    // A refused design has had its message: a record with no dial to draw says nothing more.
    if (principal_ && (aceptado || principal_->HayRelojQueDibujar())) {
        principal_->DibujaPantalla();
        principal_->OcultaFondo();
    }
    // opened from the desktop: its file is the open design, with nothing to save yet
    if (principal_) principal_->DisenoAbierto(argumentos_.first());
}

void Tcarga::Button2Click() { close(); }

void Tcarga::closeEvent(QCloseEvent* e) {
    Timer1->stop();
    Timer2->stop();
    e->accept();
    if (AlCerrar) AlCerrar();
}
