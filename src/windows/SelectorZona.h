// SPDX-License-Identifier: GPL-3.0-or-later
// The zone picker: an editable list of the tz database's zones (QTimeZone's names) with a
// completer that matches any part of a name. Choosing a zone, from the list or by typing its
// name and pressing Enter, announces it with the dial clock it gives. The parameter window,
// the wall-declination tool and the shadow simulator share it.
#pragma once

#include <QComboBox>
#include <QString>

#include <string>

#include "data/Husos.h"

class TSelectorZona : public QComboBox {
    Q_OBJECT
public:
    explicit TSelectorZona(QWidget* parent = nullptr);

    // The zone shown, trimmed; empty when none.
    std::string Zona() const;
    // Shows a zone without announcing it (opening a design).
    void MuestraZona(const std::string& zona);
    // Chooses the text shown, as Enter does.
    void Elige();

signals:
    // A known zone was chosen, with its meridian and hours ahead.
    void ZonaElegida(const QString& zona, const THorarioZona& horario);
    // The text was emptied: the design keeps its meridian and hours ahead, without a zone.
    void ZonaBorrada();
    // The text names no zone of the tz database.
    void ZonaDesconocida(const QString& texto);
};

namespace MensajeZona {
// Followed by the text typed.
inline constexpr const char* Desconocida = "Zona horaria desconocida: ";
}  // namespace MensajeZona
