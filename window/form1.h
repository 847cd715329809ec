// SPDX-FileCopyrightText: 2026 Merabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMainWindow>
#include <QString>
#include <array>
#include <memory>

class QLabel;
class QLineEdit;
class ResultsAnnouncer;

namespace Ui {
class Form1;
}

// The program's one window. Its whole state lives in its controls: the selected row of Combo1,
// the position of VScroll1, Check1, the mark of mnuAutomat and the enabled state of Command1,
// which the handlers below keep in step.
class Form1 : public QMainWindow {
    Q_OBJECT

  public:
    explicit Form1(QWidget* parent = nullptr);
    ~Form1() override;

  signals:
    // The results as a screen reader is asked to say them, when it is asked (see
    // ResultsAnnouncer): for a platform whose toolkit cannot ask, to say them its own way.
    void resultsAnnounced(const QString& message);

  protected:
    void changeEvent(QEvent* event) override;

  private:
    void Form_Load();
    void ConnectHandlers();
    void ApplyResultBoxColours();
    void WriteAuthorInfo();
    static void WriteResult(QLineEdit* box, const QString& text);

    // One handler per control event.
    void Command1_Click();  // calculate
    void Text1_Change();
    void Combo1_Click();
    void VScroll1_Change();
    void Check1_Click();
    void mnuAutomat_Click();
    void Command3_Click();  // about the author
    void mnuAbout_Click();
    void mnuSSP_Click();    // the abbreviation message
    void Command2_Click();  // exit
    void mnuExit_Click();

    std::unique_ptr<Ui::Form1> ui;
    // Both are set once the controls exist; a change event can arrive before, while they are made.
    QLabel* statusPanel = nullptr;  // the status bar's first and only panel
    std::array<QLineEdit*, 5> resultBoxes{};
    ResultsAnnouncer* announcer = nullptr;  // a child of the window
};
