// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/About.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include "Version.h"
#include "drawing/Fuente.h"

namespace {
QLabel* Texto(QWidget* padre, const char* nombre, const QString& texto, int pixeles, const QColor& color,
              int x, int y) {
    auto* l = new QLabel(texto, padre);
    l->setObjectName(QString::fromLatin1(nombre));
    // The program's own letters: the strip is the same on every machine, whatever it has installed.
    QFont f(FamiliaDibujo());
    f.setPixelSize(pixeles);
    f.setBold(true);
    l->setFont(f);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, color);
    l->setPalette(p);
    l->adjustSize();
    l->move(x, y);
    return l;
}
}  // namespace

TAboutBox::TAboutBox(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(tr("Acerca de"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setFixedSize(399, 215);

    // single border, raised outer and sunken inner bevel of 2 pixels, 4 pixels between them
    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(0, 0, 399, 215);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel1->setLineWidth(2);
    Panel1->setAutoFillBackground(true);
    Bevel2 = new QFrame(Panel1);
    Bevel2->setObjectName(QStringLiteral("Bevel2"));
    Bevel2->setGeometry(6, 6, 387, 203);
    Bevel2->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Bevel2->setLineWidth(2);

    // Laid out by Qt: the lines take the room their words need in either language and at any
    // scale; the title keeps its hand-set shadows, in a strip of its own.
    auto* capa = new QVBoxLayout(Panel1);
    capa->setContentsMargins(20, 14, 20, 22);
    capa->setSpacing(0);
    auto* cabecera = new QWidget(Panel1);
    cabecera->setObjectName(QStringLiteral("Cabecera"));
    const int altoCabecera = 50;
    cabecera->setFixedHeight(altoCabecera);
    capa->addWidget(cabecera);

    ProgramIcon = new QLabel(cabecera);
    ProgramIcon->setObjectName(QStringLiteral("ProgramIcon"));
    ProgramIcon->setPixmap(QPixmap(QStringLiteral(":/imagenes/icono.png")));
    ProgramIcon->setGeometry(0, 6, 32, 32);

    // a black copy shifted right and down under the coloured one gives the shadow
    ProductNameSombra = Texto(cabecera, "ProductNameSombra", QStringLiteral("ORVANTO"), 35, Qt::black, 56 + 4, 0 + 3);
    ProductName = Texto(cabecera, "ProductName", QStringLiteral("ORVANTO"), 35, Qt::red, 56, 0);
    VersionSombra = Texto(cabecera, "VersionSombra", QStringLiteral("v" ORVANTO_VERSION), 21, Qt::black, 280 + 2, 12 + 2);
    Version = Texto(cabecera, "Version", QStringLiteral("v" ORVANTO_VERSION), 21, Qt::blue, 280, 12);
    // Should the letters still come out larger (a scale, a font substituted), they shrink
    // until name, version and shadows stand inside the strip without touching.
    const int anchoCabecera = 399 - 40;
    auto encoge = [](QLabel* l, QLabel* sombra) {
        for (QLabel* x : {l, sombra}) {
            QFont f = x->font();
            f.setPixelSize(f.pixelSize() - 1);
            x->setFont(f);
            x->adjustSize();
        }
    };
    while (ProductName->font().pixelSize() > 12 &&
           (ProductNameSombra->geometry().bottom() >= altoCabecera ||
            ProductNameSombra->geometry().right() + 12 > Version->x()))
        encoge(ProductName, ProductNameSombra);
    while (Version->font().pixelSize() > 8 && (VersionSombra->geometry().bottom() >= altoCabecera ||
                                               VersionSombra->geometry().right() >= anchoCabecera))
        encoge(Version, VersionSombra);

    Bevel1 = new QFrame(Panel1);
    Bevel1->setObjectName(QStringLiteral("Bevel1"));
    Bevel1->setFixedHeight(3);
    Bevel1->setFrameStyle(QFrame::HLine | QFrame::Raised);
    Bevel1->setLineWidth(1);
    capa->addWidget(Bevel1);
    capa->addSpacing(16);

    auto linea = [&](const char* nombre, const QString& texto, const QColor& color) {
        auto* l = new QLabel(texto, Panel1);
        l->setObjectName(QString::fromLatin1(nombre));
        QFont f = l->font();
        f.setPixelSize(12);
        f.setBold(true);
        l->setFont(f);
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, color);
        l->setPalette(p);
        l->setAlignment(Qt::AlignCenter);
        l->setMinimumHeight(20);
        capa->addWidget(l);
        return l;
    };
    Copyright = linea("Copyright", tr("Relojes de sol para paredes y cualquier plano · equipo Orvanto"), Qt::blue);
    // a longer translation goes on to a second line rather than being cut
    Copyright->setWordWrap(true);
    capa->addSpacing(8);
    Comments = linea("Comments", tr("Contacto: %1").arg(QStringLiteral(ORVANTO_CONTACTO)), Qt::yellow);
    // a contact address is as long as it is: the letters get smaller rather than cut
    const int ancho = 399 - 40;
    for (QFont f = Comments->font();
         f.pixelSize() > 7 && QFontMetrics(f).horizontalAdvance(Comments->text()) > ancho;) {
        f.setPixelSize(f.pixelSize() - 1);
        Comments->setFont(f);
    }
    capa->addStretch(1);

    OKButton = new QPushButton(tr("VOLVER AL PROGRAMA"), Panel1);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setDefault(true);
    auto* fila = new QHBoxLayout;
    fila->setContentsMargins(15, 0, 15, 0);
    fila->addWidget(OKButton);
    capa->addLayout(fila);
    // the lines have their places before the box is first shown
    capa->activate();
    connect(OKButton, &QPushButton::clicked, this, &TAboutBox::OKButtonClick);
}

void TAboutBox::OKButtonClick() { hide(); }

void TAboutBox::FormDeactivate() { close(); }

void TAboutBox::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (QScreen* s = screen()) move(s->availableGeometry().center() - rect().center());
    OKButton->setFocus();
}

void TAboutBox::changeEvent(QEvent* e) {
    QDialog::changeEvent(e);
    if (e->type() == QEvent::ActivationChange && isVisible() && !isActiveWindow()) FormDeactivate();
}
