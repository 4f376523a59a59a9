// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's care of the open design: the title, the question before unsaved changes
// are lost, undo and redo, the recent designs, the zoom of the drawing area and the keyboard
// coming back to the window after a dialog.
#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <QUndoStack>
#include <QWheelEvent>

#include "components/PanelDegradado.h"
#include "data/Datos.h"
#include "data/FicheroSol.h"
#include "data/Geometria.h"
#include "data/Mensajes.h"
#include "drawing/Dibujo.h"
#include "shell/Dialogos.h"
#include "shell/ArchivosRecientes.h"
#include "shell/VentanaPrincipal.h"
#include "Version.h"

void TMainForm::CreaMenusDocumento() {
    Documento = new TDocumento(this);
    Documento->setObjectName(QStringLiteral("Documento"));
    Documento->Aplica = [this](const TEstadoDiseno& e) { AplicaEstado(e); };
    connect(Documento, &TDocumento::CambioEstado, this, &TMainForm::ActualizaTitulo);
    connect(Documento->Pila(), &QUndoStack::indexChanged, this, &TMainForm::ActualizaTitulo);
    if (parametros_) parametros_->AlCambiar = [this](const QString& paso) { RegistraCambio(paso); };

    // The recent designs close the Archivo menu, each with its number as mnemonic.
    SeparadorRecientes = FileMenu->addSeparator();
    for (std::size_t i = 0; i < Recientes.size(); ++i) {
        auto* a = FileMenu->addAction(QString());
        a->setObjectName(QStringLiteral("Reciente%1").arg(i + 1));
        a->setVisible(false);
        connect(a, &QAction::triggered, this, [this, a] { AbreReciente(a->data().toString()); });
        Recientes[i] = a;
    }

    EditMenu = new QMenu(tr("&Edición"), this);
    EditMenu->setObjectName(QStringLiteral("EditMenu"));
    menuBar()->insertMenu(Extra1->menuAction(), EditMenu);
    Deshacer1 = Documento->Pila()->createUndoAction(this, tr("&Deshacer"));
    Deshacer1->setObjectName(QStringLiteral("Deshacer1"));
    Deshacer1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    Rehacer1 = Documento->Pila()->createRedoAction(this, tr("&Rehacer"));
    Rehacer1->setObjectName(QStringLiteral("Rehacer1"));
    Rehacer1->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
    EditMenu->addAction(Deshacer1);
    EditMenu->addAction(Rehacer1);
    EditMenu->addSeparator();
    // The tool bar's "Prop." in a menu too, for the keyboard.
    Propiedades1->setText(tr("&Propiedades del reloj..."));
    Propiedades1->setToolTip(tr("Modificar opciones"));
    EditMenu->addAction(Propiedades1);

    VerMenu = new QMenu(tr("&Ver"), this);
    VerMenu->setObjectName(QStringLiteral("VerMenu"));
    menuBar()->insertMenu(Extra1->menuAction(), VerMenu);
    auto accion = [&](const char* nombre, const QString& texto, const QList<QKeySequence>& atajos, auto manejador) {
        auto* a = VerMenu->addAction(texto);
        a->setObjectName(QString::fromLatin1(nombre));
        a->setShortcuts(atajos);
        connect(a, &QAction::triggered, this, manejador);
        return a;
    };
    Acercar1 = accion("Acercar1", tr("&Acercar"),
                      {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)},
                      [this] { Image1->Acerca(); });
    Alejar1 = accion("Alejar1", tr("A&lejar"), {QKeySequence(Qt::CTRL | Qt::Key_Minus)}, [this] { Image1->Aleja(); });
    Ajustar1 = accion("Ajustar1", tr("A&justar a la ventana"), {QKeySequence(Qt::CTRL | Qt::Key_0)},
                      [this] { Image1->AjustaVentana(); });
    VerMenu->addSeparator();
    Redibujar1->setText(tr("&Redibujar el reloj"));
    VerMenu->addAction(Redibujar1);

    // The keyboard goes back to this window when a dialog or a tool window closes.
    qApp->installEventFilter(this);

    Documento->Empieza(EstadoActual(), QString(), true);
    ActualizaRecientes();
    ActualizaTitulo();
}

void TMainForm::ActualizaTitulo() {
    const QString programa = QStringLiteral("Orvanto v" ORVANTO_VERSION);
    const QString nombre = Documento ? Documento->NombreMostrado() : QString();
    // "[*]" is where Qt marks the unsaved changes
    setWindowTitle(nombre.isEmpty() ? programa + QStringLiteral("[*]") : nombre + QStringLiteral("[*] - ") + programa);
    setWindowModified(Documento && Documento->Modificado());
}

bool TMainForm::PreguntaGuardar(bool* descartado) {
    if (descartado) *descartado = false;
    if (!Documento || !Documento->Modificado()) return true;
    const QString nombre = Documento->NombreMostrado();
    QMessageBox caja(QMessageBox::Warning, TituloAplicacion,
                     nombre.isEmpty() ? tr("El reloj tiene cambios sin guardar.")
                                      : tr("El reloj «%1» tiene cambios sin guardar.").arg(nombre),
                     QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, this);
    caja.setObjectName(QStringLiteral("PreguntaGuardar"));
    caja.setInformativeText(tr("¿Quiere guardarlos antes de seguir?"));
    caja.setDefaultButton(QMessageBox::Save);
    caja.setEscapeButton(QMessageBox::Cancel);
    caja.setWindowFlag(Qt::WindowStaysOnTopHint);
    switch (caja.exec()) {
    case QMessageBox::Save:
        // the design's own file when it has one; a new design asks where
        return Documento->Ruta().isEmpty() ? GuardaComo() : GuardaFichero(Documento->Ruta());
    case QMessageBox::Discard:
        if (descartado) *descartado = true;
        return true;
    default: return false;
    }
}

TEstadoDiseno TMainForm::EstadoActual() const {
    TEstadoDiseno e;
    e.diseno = diseno_;
    if (parametros_) e.parametros = parametros_->LeeParametros();
    e.dibujado = !Image1->Imagen().isNull() && grad1->isHidden();
    return e;
}

void TMainForm::RegistraCambio(const QString& texto) {
    if (Documento && !Documento->Aplicando()) Documento->Registra(EstadoActual(), texto);
}

void TMainForm::DibujaEnSilencio() {
    TEnlaceVentanas callado = enlace_;
    callado.OcultaParametros = nullptr;
    callado.MuestraProgreso = nullptr;
    callado.OcultaProgreso = nullptr;
    callado.Progreso = nullptr;
    DibujaPantalla(callado);
}

void TMainForm::AplicaEstado(const TEstadoDiseno& e) {
    TerminaVistaPrevia(false);
    diseno_ = e.diseno;
    if (parametros_) {
        parametros_->EscribeParametros(e.parametros);
        // the refill is no edit: no preview, no stale reason
        parametros_->TemporizadorVistaPrevia->stop();
        parametros_->LineaEstado->clear();
        parametros_->ActualizaBarraEstado();
    }
    if (e.dibujado) {
        DibujaEnSilencio();
        OcultaFondo();
        // the design exactly as it was at that step, the drawing's fields of the record included
        diseno_ = e.diseno;
    } else {
        PonDibujo(TDibujoPantalla{});
        anterior_ = TDibujoPantalla{};
        grad1->show();
        grad1->raise();
    }
}

void TMainForm::DisenoAbierto(const QString& ruta) {
    if (Documento) Documento->Empieza(EstadoActual(), ruta, false);
    ArchivosRecientes::Anade(ruta);
    ActualizaRecientes();
}

void TMainForm::ActualizaRecientes() {
    const QStringList lista = ArchivosRecientes::Lista();
    for (std::size_t i = 0; i < Recientes.size(); ++i) {
        QAction* a = Recientes[i];
        const bool hay = static_cast<qsizetype>(i) < lista.size();
        a->setVisible(hay);
        if (!hay) continue;
        const QString ruta = lista[static_cast<qsizetype>(i)];
        QString nombre = QFileInfo(ruta).fileName();
        nombre.replace(QLatin1Char('&'), QStringLiteral("&&"));
        a->setText(i < 9 ? QStringLiteral("&%1 %2").arg(i + 1).arg(nombre) : QStringLiteral("1&0 %1").arg(nombre));
        a->setData(ruta);
        a->setToolTip(ruta);
        a->setStatusTip(ruta);
    }
    SeparadorRecientes->setVisible(!lista.isEmpty());
}

bool TMainForm::AbreReciente(const QString& ruta) {
    if (!QFileInfo(ruta).isFile()) {
        MuestraMensaje(tr("No se encuentra el reloj «%1»; se quita de la lista de recientes.").arg(ruta).toStdString());
        ArchivosRecientes::Quita(ruta);
        ActualizaRecientes();
        return false;
    }
    if (!PreguntaGuardar()) return false;
    return AbreFichero(ruta);
}

bool TMainForm::eventFilter(QObject* objeto, QEvent* e) {
    // A dialog or a tool window that goes leaves the keyboard nowhere on some desktops: the
    // menus' shortcuts would wait for a click. It comes back here unless another window took it.
    const auto* ventana = objeto->isWidgetType() ? static_cast<QWidget*>(objeto) : nullptr;
    if (e->type() == QEvent::Hide && ventana && ventana != this && ventana->isWindow() &&
        (ventana->windowType() == Qt::Dialog || ventana->windowType() == Qt::Window) &&
        (ventana->isActiveWindow() || ventana->windowModality() != Qt::NonModal || ventana->parentWidget() == this)) {
        QTimer::singleShot(0, this, [this] {
            if (!isVisible() || !isEnabled() || QApplication::activeModalWidget() || QApplication::activePopupWidget())
                return;
            QWidget* activa = QApplication::activeWindow();
            if (activa && activa != this && activa->isVisible()) return;
            raise();
            activateWindow();
        });
    }
    return QMainWindow::eventFilter(objeto, e);
}

// The drawing area's zoom and pan.

void TImagen::RehaceAmpliada() {
    PonCursor();
    if (!zoom_.Ampliada() || dibujo_.Vacio()) {
        ampliada_ = QImage();
        return;
    }
    ampliada_ = DibujaParteAmpliada(dibujo_, zoom_.Total(size()), zoom_.Origen(), size(), relojAmpliado_);
    update();
}

void TImagen::PonCursor() {
    if (!zoom_.Ampliada()) setCursor(Qt::ForbiddenCursor);
    else setCursor(arrastrando_ ? Qt::ClosedHandCursor : Qt::OpenHandCursor);
}

void TImagen::CambiaZoom(double escala, QPointF fijo) {
    if (dibujo_.Vacio()) return;
    if (zoom_.Cambia(escala, fijo, size())) {
        RehaceAmpliada();
        update();
    }
}

void TImagen::Acerca() { CambiaZoom(zoom_.Escala() * TVistaZoom::Paso, QPointF(width() / 2.0, height() / 2.0)); }
void TImagen::Aleja() { CambiaZoom(zoom_.Escala() / TVistaZoom::Paso, QPointF(width() / 2.0, height() / 2.0)); }

void TImagen::AjustaVentana() {
    zoom_.Ajusta();
    RehaceAmpliada();
    update();
}

void TImagen::MueveVista(QPoint delta) {
    if (zoom_.Mueve(delta, size())) RehaceAmpliada();
}

void TImagen::wheelEvent(QWheelEvent* e) {
    const int pasos = e->angleDelta().y() / 120;
    if (pasos == 0 || dibujo_.Vacio()) {
        e->ignore();
        return;
    }
    double escala = zoom_.Escala();
    for (int i = 0; i < std::abs(pasos); ++i) escala = pasos > 0 ? escala * TVistaZoom::Paso : escala / TVistaZoom::Paso;
    CambiaZoom(escala, e->position());
    e->accept();
}

void TImagen::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton && zoom_.Ampliada()) {
        arrastrando_ = true;
        ultimo_ = e->position().toPoint();
        PonCursor();
        e->accept();
        return;
    }
    QWidget::mousePressEvent(e);
}

void TImagen::mouseMoveEvent(QMouseEvent* e) {
    if (!arrastrando_) {
        QWidget::mouseMoveEvent(e);
        return;
    }
    const QPoint ahora = e->position().toPoint();
    MueveVista(ahora - ultimo_);
    ultimo_ = ahora;
    e->accept();
}

void TImagen::mouseReleaseEvent(QMouseEvent* e) {
    if (arrastrando_ && e->button() == Qt::LeftButton) {
        arrastrando_ = false;
        PonCursor();
        e->accept();
        return;
    }
    QWidget::mouseReleaseEvent(e);
}

void TMainForm::ColocaParametros() {
    if (!parametros_ || !isVisible()) return;
    const QRect area(Image1->mapToGlobal(QPoint(0, 0)), Image1->size());
    if (area.width() < 16 || area.height() < 16) return;
    // Where the dial is, in the area: the frame of the drawing shown, or the frame a new one
    // will take (its proportions, filling the area, centred).
    QRect marco;
    const TDibujoPantalla& d = Image1->Dibujo();
    if (!d.Vacio() && grad1->isHidden() && d.datos.MarcoAncho > 0 && d.datos.MarcoAlto > 0 &&
        !Image1->Zoom().Ampliada()) {
        const QSize s = d.imagen.size().scaled(area.size(), Qt::KeepAspectRatio);
        const double k = static_cast<double>(s.width()) / d.imagen.width();
        const QPoint o(area.left() + (area.width() - s.width()) / 2, area.top() + (area.height() - s.height()) / 2);
        marco = QRect(o + QPoint(qRound(d.datos.MarcoIzquierda * k), qRound(d.datos.MarcoArriba * k)),
                      QSize(qRound(d.datos.MarcoAncho * k), qRound(d.datos.MarcoAlto * k)));
    } else {
        int ancho = 140, alto = 100;
        bool bien = false;
        const int a = parametros_->EdAnchura->text().toInt(&bien);
        if (bien && a > 0) ancho = a;
        const int h = parametros_->EdAltura->text().toInt(&bien);
        if (bien && h > 0) alto = h;
        const QSize s = QSize(ancho, alto).scaled(area.size(), Qt::KeepAspectRatio);
        marco = QRect(area.left() + (area.width() - s.width()) / 2, area.top() + (area.height() - s.height()) / 2,
                      s.width(), s.height());
    }
    // Whole rectangles of the window (its frame on a desktop) at the area's corners; the one
    // that covers least of the dial wins, the lower right on a tie.
    const QSize borde = parametros_->frameGeometry().size() - parametros_->geometry().size();
    const QSize v = parametros_->size() + borde;
    const int m = 8;
    const QPoint esquinas[] = {
        {area.right() - v.width() - m, area.bottom() - v.height() - m},
        {area.left() + m, area.bottom() - v.height() - m},
        {area.right() - v.width() - m, area.top() + m},
        {area.left() + m, area.top() + m},
    };
    QPoint mejor = esquinas[0];
    qint64 menor = -1;
    for (const QPoint& e : esquinas) {
        const QRect r = QRect(e, v).intersected(marco);
        const qint64 tapado = r.isEmpty() ? 0 : qint64(r.width()) * r.height();
        if (menor < 0 || tapado < menor) {
            menor = tapado;
            mejor = e;
        }
    }
    parametros_->move(mejor);
}
