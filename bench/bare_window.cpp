// SPDX-FileCopyrightText: 2026 Merabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The floor for the start-up benchmark: a bare Qt 6 window with the same controls as the
// program's, built in code, with no behaviour, no catalogue and no layout file.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStatusBar>

// Each control is placed at a fixed position in a client area fixed at 451 by 208 pixels, with no
// layout, and the window runs until it is closed; unlike the program, the command line is handed
// to QApplication as given.
int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QMainWindow window;
    auto* client = new QWidget;
    client->setFixedSize(451, 208);
    window.setCentralWidget(client);

    // Parenting to `client` makes the window own every control through its central widget, so none
    // of them is deleted by hand.
    auto place = [client](QWidget* widget, int x, int y, int w, int h) {
        widget->setParent(client);
        widget->setGeometry(x, y, w, h);
    };
    place(new QLineEdit, 8, 16, 225, 19);
    auto* combo = new QComboBox;
    // Thirty-three placeholder rows fill the list, so its model is built as a filled list would
    // be.
    for (int i = 0; i < 33; ++i) combo->addItem(QString("Row %1").arg(i));
    place(combo, 240, 15, 185, 23);
    // Five read-only boxes stacked 24 pixels apart, at y = 48, 72, 96, 120 and 144.
    for (int i = 0; i < 5; ++i) {
        auto* box = new QLineEdit;
        box->setReadOnly(true);
        place(box, 8, 48 + 24 * i, 225, 19);
    }
    place(new QCheckBox("Check"), 8, 176, 225, 17);
    place(new QPushButton("One"), 272, 128, 169, 41);
    place(new QPushButton("Two"), 360, 176, 81, 25);
    place(new QPushButton("Three"), 272, 176, 81, 25);
    place(new QScrollBar(Qt::Vertical), 432, 16, 17, 105);
    // It is still made and placed before it is hidden, so the start-up pays for building it but
    // never draws it.
    auto* hidden = new QPlainTextEdit("hidden");
    place(hidden, 240, 48, 145, 65);
    hidden->hide();
    place(new QLabel, 392, 40, 32, 32);

    QMenu* menu = window.menuBar()->addMenu("Menu");
    menu->addAction("First");
    menu->addSeparator();
    menu->addAction("Second")->setCheckable(true);
    menu->addSeparator();
    menu->addAction("Third");
    menu->addAction("Fourth");
    // A stretch of 1 lets the label take the whole width of the status bar.
    window.statusBar()->addWidget(new QLabel, 1);

    window.show();
    return QApplication::exec();
}
