// SPDX-License-Identifier: GPL-3.0-or-later
// The splash window: shown first, it brings up the main window behind it and then starts
// the work, a new design or the one named on the command line. Closing it ends the program.
#pragma once

#include <QStringList>
#include <QWidget>

#include <functional>

class QLabel;
class QLineEdit;
class QFrame;
class QPushButton;
class QTimer;
class TCaracteristicas;
class TMainForm;

class Tcarga : public QWidget {
    Q_OBJECT
public:
    explicit Tcarga(QWidget* parent = nullptr);

    void EstableceVentanas(TMainForm* principal, TCaracteristicas* parametros) {
        principal_ = principal;
        parametros_ = parametros;
    }
    // The command line without the program's name; only the first one is used.
    void EstableceArgumentos(const QStringList& argumentos) { argumentos_ = argumentos; }
    // Run when the splash closes: the end of the program.
    std::function<void()> AlCerrar;

    // Handlers
    void FormActivate();
    void Timer1Timer();
    void Timer2Timer();
    void Button1Click();   // the start action
    void Button2Click();   // "&Salir"

    QLabel* Image2;
    QLabel *Label1, *Label2, *Label4;
    QLabel* Image1;
    QFrame* Panel1;
    QLabel* Label3;
    QLineEdit* Edit1;
    QLabel *Label5, *Label6;
    QPushButton *Button1, *Button2;
    QTimer *Timer1, *Timer2;

protected:
    void showEvent(QShowEvent* e) override;
    void changeEvent(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    TMainForm* principal_ = nullptr;
    TCaracteristicas* parametros_ = nullptr;
    QStringList argumentos_;
    bool activada_ = false;
};
