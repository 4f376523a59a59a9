// SPDX-License-Identifier: GPL-3.0-or-later
// The open design as the user sees it: the file it came from, whether it differs from that
// file, and the accepted changes that led to it, each kept as a whole snapshot so that undoing
// one needs to know nothing about the fields.
#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <string>

#include "data/Calculo.h"
#include "data/Diseno.h"

class QUndoStack;

// One state of the design: the design itself (what a file would hold, its hour correction and
// legal-time choice), the parameter window as it was and what was on the screen.
struct TEstadoDiseno {
    TDiseno diseno;
    TParametrosReloj parametros;  // every control of the parameter window, result boxes included
    bool dibujado = false;        // a dial was drawn on the screen
    // The same design: the same record up to what the last drawing left in it, and the same
    // controls apart from the result boxes, which follow the others.
    bool MismoDiseno(const TEstadoDiseno& otro) const;
};

class TDocumento : public QObject {
    Q_OBJECT
public:
    // Undo keeps this many steps; older ones are forgotten.
    static constexpr int PasosMaximos = 100;

    explicit TDocumento(QObject* parent = nullptr);

    QUndoStack* Pila() const { return pila_; }
    // The file of the design; empty for one never saved nor opened.
    const QString& Ruta() const { return ruta_; }
    // True when the design differs from its file, or was accepted and never saved.
    bool Modificado() const;
    const TEstadoDiseno& Actual() const { return actual_; }

    // The design now is `estado`, from the file `ruta` (empty for a new design); the steps
    // before it are forgotten. `enBlanco`: nothing has been accepted yet, so the first
    // accepted change counts even when it leaves the values as they were.
    void Empieza(const TEstadoDiseno& estado, const QString& ruta, bool enBlanco);
    // An accepted change has left the design in `estado`: one step named `texto`, unless the
    // design is the same as before.
    void Registra(const TEstadoDiseno& estado, const QString& texto);
    // The design has been written to `ruta`: that is its file and its saved state now.
    void Guardado(const QString& ruta);

    // The name the title shows: the file's name, or empty for a new design.
    QString NombreMostrado() const;

    // Puts a state back on the screen and in the windows (undo and redo).
    std::function<void(const TEstadoDiseno&)> Aplica;
    // While a state is being put back: the changes it makes are not new steps.
    bool Aplicando() const { return aplicando_; }

signals:
    // The file or the modified state changed: the title follows.
    void CambioEstado();

private:
    friend class TPasoDiseno;
    void Pon(const TEstadoDiseno& estado);

    QUndoStack* pila_;
    QString ruta_;
    TEstadoDiseno actual_;
    bool enBlanco_ = true;
    bool aplicando_ = false;
};
