// SPDX-License-Identifier: GPL-3.0-or-later
// The zone picker: choosing from the list, typing a name, an unknown name, an emptied box.
#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest>

#include "windows/SelectorZona.h"

class PruebaSelectorZona : public QObject {
    Q_OBJECT
private slots:
    void ChoosingFromTheListGivesTheDialClock() {
        TSelectorZona s;
        QCOMPARE(s.objectName(), QString("EdZona"));
        QVERIFY(s.findText("Europe/Madrid") >= 0);
        THorarioZona h;
        QString zona;
        connect(&s, &TSelectorZona::ZonaElegida, this, [&](const QString& z, const THorarioZona& x) {
            zona = z;
            h = x;
        });
        s.setCurrentIndex(s.findText("Australia/Sydney"));
        emit s.textActivated(s.currentText());
        QCOMPARE(zona, QString("Australia/Sydney"));
        QCOMPARE(h.Meridiano, 150.0);
        QCOMPARE(h.AdelantoInvierno, 0);
        QCOMPARE(h.AdelantoVerano, 60);
    }

    void TypingANameAndPressingEnter() {
        TSelectorZona s;
        s.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s));
        QSignalSpy elegida(&s, &TSelectorZona::ZonaElegida);
        QSignalSpy desconocida(&s, &TSelectorZona::ZonaDesconocida);
        s.lineEdit()->setFocus();
        s.lineEdit()->clear();
        QTest::keyClicks(s.lineEdit(), "Europe/Madrid");
        QTest::keyClick(s.lineEdit(), Qt::Key_Return);
        QCOMPARE(elegida.count(), 1);
        const auto h = elegida.at(0).at(1).value<THorarioZona>();
        QCOMPARE(h.Meridiano, 0.0);
        QCOMPARE(h.AdelantoInvierno, 60);
        QCOMPARE(h.AdelantoVerano, 120);
        // Leaving the box again chooses nothing more.
        s.clearFocus();
        QCOMPARE(elegida.count(), 1);

        s.lineEdit()->setFocus();
        s.lineEdit()->selectAll();
        QTest::keyClicks(s.lineEdit(), "Mars/Olympus");
        QTest::keyClick(s.lineEdit(), Qt::Key_Return);
        QCOMPARE(desconocida.count(), 1);
        QCOMPARE(desconocida.at(0).at(0).toString(), QString("Mars/Olympus"));
        QCOMPARE(elegida.count(), 1);
    }

    void AnEmptiedBoxClearsTheZoneOnly() {
        TSelectorZona s;
        QSignalSpy borrada(&s, &TSelectorZona::ZonaBorrada);
        QSignalSpy elegida(&s, &TSelectorZona::ZonaElegida);
        s.MuestraZona("Asia/Tokyo");
        QCOMPARE(s.Zona(), std::string("Asia/Tokyo"));
        QCOMPARE(elegida.count(), 0);  // showing a design's zone announces nothing
        s.setEditText("");
        s.Elige();
        QCOMPARE(borrada.count(), 1);
        QCOMPARE(elegida.count(), 0);
    }
};

Q_DECLARE_METATYPE(THorarioZona)

QTEST_MAIN(PruebaSelectorZona)
#include "qtest_SelectorZona.moc"
