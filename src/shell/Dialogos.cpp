// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/Dialogos.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QEventLoop>
#include <QMessageBox>
#include <QPointer>

#include "idioma/Idioma.h"
#include "Version.h"

const QString TituloAplicacion = QStringLiteral("orvanto v" ORVANTO_VERSION);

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
