// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/About.h"

#include <QEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include "Version.h"

namespace {
QLabel* Texto(QWidget* padre, const char* nombre, const QString& texto, int pixeles, const QColor& color,
              int x, int y) {
    auto* l = new QLabel(texto, padre);
    l->setObjectName(QString::fromLatin1(nombre));
    QFont f(QStringLiteral("Times New Roman"));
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

    ProgramIcon = new QLabel(Panel1);
    ProgramIcon->setObjectName(QStringLiteral("ProgramIcon"));
    ProgramIcon->setPixmap(QPixmap(QStringLiteral(":/imagenes/icono.png")));
    ProgramIcon->setGeometry(20, 20, 32, 32);

    // a black copy shifted right and down under the coloured one gives the shadow
    ProductNameSombra = Texto(Panel1, "ProductNameSombra", QStringLiteral("ORVANTO"), 35, Qt::black, 76 + 4, 14 + 3);
    ProductName = Texto(Panel1, "ProductName", QStringLiteral("ORVANTO"), 35, Qt::red, 76, 14);
    VersionSombra = Texto(Panel1, "VersionSombra", QStringLiteral("v" ORVANTO_VERSION), 21, Qt::black, 300 + 2, 26 + 2);
    Version = Texto(Panel1, "Version", QStringLiteral("v" ORVANTO_VERSION), 21, Qt::blue, 300, 26);

    Bevel1 = new QFrame(Panel1);
    Bevel1->setObjectName(QStringLiteral("Bevel1"));
    Bevel1->setGeometry(20, 66, 359, 3);
    Bevel1->setFrameStyle(QFrame::HLine | QFrame::Raised);
    Bevel1->setLineWidth(1);

    auto linea = [&](const char* nombre, const QString& texto, const QColor& color, int y) {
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
        l->setGeometry(20, y, 359, 20);
        return l;
    };
    Copyright = linea("Copyright", tr("Relojes de sol verticales · equipo Orvanto"), Qt::blue, 88);
    Comments = linea("Comments", tr("Contacto: %1").arg(QStringLiteral(ORVANTO_CONTACTO)), Qt::yellow, 116);
    // a contact address is as long as it is: the letters get smaller rather than cut
    for (QFont f = Comments->font();
         f.pixelSize() > 7 && QFontMetrics(f).horizontalAdvance(Comments->text()) > Comments->width();) {
        f.setPixelSize(f.pixelSize() - 1);
        Comments->setFont(f);
    }

    OKButton = new QPushButton(tr("VOLVER AL PROGRAMA"), Panel1);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setGeometry(35, 170, 329, 23);
    OKButton->setDefault(true);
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
