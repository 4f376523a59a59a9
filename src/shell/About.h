// SPDX-License-Identifier: GPL-3.0-or-later
// The about box: the product's name and version, its author, and a button back.
#pragma once

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;

class TAboutBox : public QDialog {
    Q_OBJECT
public:
    explicit TAboutBox(QWidget* parent = nullptr);

    void OKButtonClick();
    // The box goes away as soon as another window is activated.
    void FormDeactivate();

    QFrame* Panel1;
    QFrame* Bevel2;
    QLabel* ProgramIcon;
    QLabel *ProductNameSombra, *ProductName, *VersionSombra, *Version;
    QFrame* Bevel1;
    QLabel *Copyright, *Comments;
    QPushButton* OKButton;

protected:
    void changeEvent(QEvent* e) override;
    void showEvent(QShowEvent* e) override;
};
