// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/Documento.h"

#include <QFileInfo>
#include <QUndoCommand>
#include <QUndoStack>

bool TEstadoDiseno::MismoDiseno(const TEstadoDiseno& otro) const {
    TParametrosReloj a = parametros, b = otro.parametros;
    a.EdEstilar = a.EdSubestilar = a.EdGnomon = std::string();
    b.EdEstilar = b.EdSubestilar = b.EdGnomon = std::string();
    return a == b;
}

// One accepted change: the design before and after it.
class TPasoDiseno : public QUndoCommand {
public:
    TPasoDiseno(TDocumento* documento, TEstadoDiseno antes, TEstadoDiseno despues, const QString& texto)
        : QUndoCommand(texto), documento_(documento), antes_(std::move(antes)), despues_(std::move(despues)) {}
    // The first redo is the change itself, already made.
    void redo() override {
        if (primera_) {
            primera_ = false;
            documento_->actual_ = despues_;
            return;
        }
        documento_->Pon(despues_);
    }
    void undo() override { documento_->Pon(antes_); }

private:
    TDocumento* documento_;
    TEstadoDiseno antes_, despues_;
    bool primera_ = true;
};

TDocumento::TDocumento(QObject* parent) : QObject(parent), pila_(new QUndoStack(this)) {
    pila_->setObjectName(QStringLiteral("PilaDeshacer"));
    pila_->setUndoLimit(PasosMaximos);
    connect(pila_, &QUndoStack::cleanChanged, this, &TDocumento::CambioEstado);
}

bool TDocumento::Modificado() const { return !pila_->isClean(); }

void TDocumento::Empieza(const TEstadoDiseno& estado, const QString& ruta, bool enBlanco) {
    pila_->clear();
    pila_->setClean();
    actual_ = estado;
    ruta_ = ruta;
    enBlanco_ = enBlanco;
    emit CambioEstado();
}

void TDocumento::Registra(const TEstadoDiseno& estado, const QString& texto) {
    if (aplicando_) return;
    if (!enBlanco_ && estado.MismoDiseno(actual_)) {
        // The same values, with the drawing's own fields of the record brought up to date.
        actual_ = estado;
        return;
    }
    enBlanco_ = false;
    pila_->push(new TPasoDiseno(this, actual_, estado, texto));
}

void TDocumento::Guardado(const QString& ruta) {
    ruta_ = ruta;
    enBlanco_ = false;
    pila_->setClean();
    emit CambioEstado();
}

QString TDocumento::NombreMostrado() const { return ruta_.isEmpty() ? QString() : QFileInfo(ruta_).fileName(); }

void TDocumento::Pon(const TEstadoDiseno& estado) {
    actual_ = estado;
    aplicando_ = true;
    if (Aplica) Aplica(estado);
    aplicando_ = false;
}
