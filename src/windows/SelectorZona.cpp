// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/SelectorZona.h"

#include <QCompleter>
#include <QLineEdit>
#include <QStringList>

#include "toolcalc/Zonas.h"

TSelectorZona::TSelectorZona(QWidget* parent) : QComboBox(parent) {
    setObjectName("EdZona");
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setMaxVisibleItems(20);
    QStringList nombres;
    for (const std::string& z : NombresDeZonas()) nombres << QString::fromStdString(z);
    addItems(nombres);
    setCurrentIndex(-1);
    auto* c = new QCompleter(nombres, this);
    c->setCaseSensitivity(Qt::CaseInsensitive);
    c->setFilterMode(Qt::MatchContains);
    setCompleter(c);
    connect(this, &QComboBox::textActivated, this, [this](const QString&) { Elige(); });
    // A name typed and left (Enter on an unknown name, Tab, a click elsewhere) is chosen too,
    // but only once: leaving the box again does not undo a meridian edited since.
    connect(lineEdit(), &QLineEdit::editingFinished, this, [this] {
        if (lineEdit()->isModified()) Elige();
    });
}

std::string TSelectorZona::Zona() const { return currentText().trimmed().toStdString(); }

void TSelectorZona::MuestraZona(const std::string& zona) {
    const QSignalBlocker b(this);
    const int i = findText(QString::fromStdString(zona));
    setCurrentIndex(i);
    setEditText(QString::fromStdString(zona));
    // a name longer than the box reads from its start
    lineEdit()->setCursorPosition(0);
}

void TSelectorZona::Elige() {
    lineEdit()->setModified(false);
    const std::string z = Zona();
    if (z.empty()) {
        emit ZonaBorrada();
        return;
    }
    THorarioZona h;
    if (!HorarioDeZona(z, h)) {
        emit ZonaDesconocida(QString::fromStdString(z));
        return;
    }
    if (currentText() != QString::fromStdString(z)) MuestraZona(z);
    emit ZonaElegida(QString::fromStdString(z), h);
}
