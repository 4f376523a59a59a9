// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/TecleoFechaHora.h"

#include <QDateTimeEdit>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>

namespace {
class TFiltroTecleo : public QObject {
public:
    explicit TFiltroTecleo(QDateTimeEdit* caja) : QObject(caja), caja_(caja) {}
    bool eventFilter(QObject* objeto, QEvent* e) override {
        if (objeto != caja_ || e->type() != QEvent::KeyPress) return false;
        const auto* tecla = static_cast<QKeyEvent*>(e);
        QLineEdit* linea = caja_->findChild<QLineEdit*>();
        const QString t = tecla->text();
        if (!linea || t.size() != 1) return false;
        const QChar c = t.front();
        if (c.isDigit()) {
            if (linea->hasSelectedText() && linea->selectedText() == linea->text())
                caja_->setSelectedSection(caja_->sectionAt(0));
            return false;
        }
        if (!c.isPrint() || c.isSpace()) return false;
        // a separator already behind the cursor: the section before it is full
        const int cursor = linea->hasSelectedText() ? linea->selectionStart() : linea->cursorPosition();
        return cursor > 0 && linea->text().at(cursor - 1) == c;
    }

private:
    QDateTimeEdit* caja_;
};
}  // namespace

void TomaTecleoEntero(QDateTimeEdit* caja) {
    if (!caja) return;
    caja->setKeyboardTracking(false);
    caja->installEventFilter(new TFiltroTecleo(caja));
}
