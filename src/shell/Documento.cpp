// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/Documento.h"

#include <QFileInfo>
#include <QUndoCommand>
#include <QUndoStack>

#include <cstddef>
#include <cstring>

#include "data/Datos.h"

namespace {
// The record's fields from the frame on are what the last drawing left, not the design.
constexpr std::size_t FinDiseno = offsetof(TDatosReloj, MarcoIzquierda);

// The hour correction follows from the record and its clock, and the legal-time choice is
// the window's: neither is compared here (a design just read keeps the correction of the one
// before it until it is computed).
bool MismosDatos(const TDiseno& a, const TDiseno& b) {
    return std::memcmp(&a.reloj, &b.reloj, FinDiseno) == 0 && a.mundo == b.mundo;
}
}  // namespace

bool TEstadoDiseno::MismoDiseno(const TEstadoDiseno& otro) const {
    if (!MismosDatos(diseno, otro.diseno)) return false;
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
    void Actualiza(const TEstadoDiseno& despues) { despues_ = despues; }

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
        if (pila_->index() > 0)
            static_cast<TPasoDiseno*>(const_cast<QUndoCommand*>(pila_->command(pila_->index() - 1)))->Actualiza(estado);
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
