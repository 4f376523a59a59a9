// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/Dialogos.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QEventLoop>
#include <QMessageBox>
#include <QPointer>
#include <QWindow>

#include "idioma/Idioma.h"
#include "Version.h"

const QString TituloAplicacion = QStringLiteral("orvanto v" ORVANTO_VERSION);

namespace {
QPointer<QWidget> PadreElegido;
}  // namespace

QWidget* PadreCajaMensaje() {
    if (PadreElegido && PadreElegido->isVisible()) return PadreElegido;
    QWidget* padre = QApplication::activeModalWidget();
    return padre ? padre : QApplication::activeWindow();
}

void MuestraSobre(QWidget* ventana, const std::function<void()>& muestra) {
    const QPointer<QWidget> antes = PadreElegido;
    PadreElegido = ventana;
    muestra();
    PadreElegido = antes;
}

void MuestraCajaMensaje(const QString& texto) {
    QWidget* padre = PadreCajaMensaje();
    // the lower layers speak Spanish: their messages are put into the window's language here
    QMessageBox caja(QMessageBox::NoIcon, TituloAplicacion, TraduceMensaje(texto), QMessageBox::Ok, padre);
    caja.setObjectName(QStringLiteral("CajaMensaje"));
    // above the windows that stay on top, or it could open hidden behind them
    caja.setWindowFlag(Qt::WindowStaysOnTopHint);
    caja.exec();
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

void MuestraModal(QWidget* ventana, QWidget* sobre) {
    if (!ventana) return;
    // opened from a window that stays on top, it must too, or it would open behind it
    if (QWidget* activa = QApplication::activeWindow();
        activa && activa != ventana && (activa->windowFlags() & Qt::WindowStaysOnTopHint))
        ventana->setWindowFlag(Qt::WindowStaysOnTopHint, true);
    if (ventana->isVisible()) ventana->hide();  // shown non-modally before: becomes modal now
    if (sobre && sobre->window()->windowHandle()) {
        // A window-modal window blocks the windows it is transient for, and no other.
        ventana->winId();
        ventana->windowHandle()->setTransientParent(sobre->window()->windowHandle());
        ventana->setWindowModality(Qt::WindowModal);
    } else {
        ventana->setWindowModality(Qt::ApplicationModal);
    }
    if (auto* d = qobject_cast<QDialog*>(ventana)) {
        QPointer<QDialog> guarda(d);
        d->exec();
        // shown again without this, as at start, it is no modal window
        if (guarda) guarda->setWindowModality(Qt::NonModal);
        return;
    }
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
