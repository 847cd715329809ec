// SPDX-FileCopyrightText: 2026 Merabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "form1.h"

#include <QApplication>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QScreen>
#include <QStyle>

#include "author_info.h"
#include "calculate.h"
#include "locale_conventions.h"
#include "program_icon.h"
#include "program_name.h"
#include "results_announcer.h"
#include "spoken_row.h"
#include "status_panel.h"
#include "ui_form1.h"
#include "unit_catalogue.h"

namespace {

QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

Form1::Form1(QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                              Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      ui(std::make_unique<Ui::Form1>()) {
    ui->setupUi(this);
    setWindowTitle(QString::fromUtf8(kProgramName));
    resultBoxes = {ui->Res1, ui->Res2, ui->Res3, ui->Res4, ui->Res5};
    announcer = new ResultsAnnouncer(resultBoxes, this);
    connect(announcer, &ResultsAnnouncer::announced, this, &Form1::resultsAnnounced);
    // An echo line is the whole input and a suffix: the boxes must hold more than Text1 does.
    constexpr int kRoomForASuffix = 32;
    for (QLineEdit* box : resultBoxes) box->setMaxLength(ui->Text1->maxLength() + kRoomForASuffix);

    statusPanel = new StatusPanel(ui->StatusBar1);
    statusPanel->setObjectName("Panel1");
    // The panel's name is the unit it shows; what it is for goes in the description.
    statusPanel->setAccessibleDescription("Мерна единица в лентата на състоянието");
    statusPanel->setMinimumWidth(96);

    const QPixmap picture = ProgramPicture();
    setWindowIcon(picture);
    ui->Image1->setPixmap(picture);
    ApplyResultBoxColours();

    Form_Load();
    ConnectHandlers();

    // Fixed size: the client area below the menu bar is exactly the central widget and the
    // status bar, opened centred on the screen.
    adjustSize();
    setFixedSize(size());
    if (const QScreen* screen = this->screen()) {
        setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(),
                                        screen->availableGeometry()));
    }
    ui->Text1->setFocus();
}

Form1::~Form1() = default;

void Form1::Form_Load() {
    ui->VScroll1->setValue(merabor::kNoUnit);
    ui->mnuAutomat->setChecked(false);
    for (int row = 0; row < merabor::kUnitRowCount; ++row) {
        ui->Combo1->addItem(FromUtf8(merabor::kUnitRows[static_cast<std::size_t>(row)].text));
        // What a screen reader says of the row in the open list.
        ui->Combo1->setItemData(row, SpokenRow(row), Qt::AccessibleTextRole);
    }
    // A combo box selects the first row added to it; the list starts with no unit chosen.
    ui->Combo1->setCurrentIndex(merabor::kNoUnit);
    WriteAuthorInfo();
}

void Form1::ConnectHandlers() {
    connect(ui->Command1, &QPushButton::clicked, this, &Form1::Command1_Click);
    // Said once the click has written them: slots run in the order of their connections.
    connect(ui->Command1, &QPushButton::clicked, announcer, &ResultsAnnouncer::AnnounceNow);
    connect(ui->Text1, &QLineEdit::textChanged, this, &Form1::Text1_Change);
    // A new row, chosen by the user or set in code, and also a row chosen again: once each.
    connect(ui->Combo1, &UnitList::chosen, this, &Form1::Combo1_Click);
    // Only real changes: the bar does not track, so a dragged thumb counts once it is let go.
    connect(ui->VScroll1, &QScrollBar::valueChanged, this, &Form1::VScroll1_Change);
    connect(ui->Check1, &QCheckBox::toggled, this, &Form1::Check1_Click);
    connect(ui->mnuAutomat, &QAction::triggered, this, &Form1::mnuAutomat_Click);
    connect(ui->Command3, &QPushButton::clicked, this, &Form1::Command3_Click);
    connect(ui->mnuAbout, &QAction::triggered, this, &Form1::mnuAbout_Click);
    connect(ui->mnuSSP, &QAction::triggered, this, &Form1::mnuSSP_Click);
    connect(ui->Command2, &QPushButton::clicked, this, &Form1::Command2_Click);
    connect(ui->mnuExit, &QAction::triggered, this, &Form1::mnuExit_Click);
}

void Form1::changeEvent(QEvent* event) {
    // A new theme reaches the window as a change of its own palette.
    if (event->type() == QEvent::PaletteChange ||
        event->type() == QEvent::ApplicationPaletteChange) {
        ApplyResultBoxColours();
    }
    QMainWindow::changeEvent(event);
}

// Result boxes take the button face as their background, and its text colour with it, so they
// read as output and stay legible under a dark theme.
void Form1::ApplyResultBoxColours() {
    for (QLineEdit* box : resultBoxes) {
        if (box == nullptr) continue;  // not made yet
        QPalette palette = QApplication::palette(box);
        for (const QPalette::ColorGroup group :
             {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            palette.setColor(group, QPalette::Base, palette.color(group, QPalette::Button));
            palette.setColor(group, QPalette::Text, palette.color(group, QPalette::ButtonText));
        }
        box->setPalette(palette);
    }
}

void Form1::WriteAuthorInfo() {
    WriteResult(ui->Res1, kAuthorInfo.name);
    WriteResult(ui->Res2, kAuthorInfo.email);
    WriteResult(ui->Res3, kAuthorInfo.telephone);
    WriteResult(ui->Res4, kAuthorInfo.town);
}

// A box is written only when its text changes: a screen reader is told of every text written,
// and would hear of a change where there is none.
void Form1::WriteResult(QLineEdit* box, const QString& text) {
    if (box->text() != text) box->setText(text);
    box->setCursorPosition(0);  // a long result shows its number, not its end
}

void Form1::Command1_Click() {
    const merabor::ResultTexts texts =
        merabor::Calculate(ui->Combo1->currentIndex(), ui->Text1->text().toStdString(),
                           NumberConventionsOf(QLocale::system()));
    for (std::size_t i = 0; i < resultBoxes.size(); ++i)
        WriteResult(resultBoxes[i], QString::fromStdString(texts[i]));
}

void Form1::Text1_Change() {
    if (!ui->Check1->isChecked()) return;
    Command1_Click();
    announcer->AnnounceWhenTypingPauses();
}

void Form1::Combo1_Click() {
    ui->VScroll1->setValue(ui->Combo1->currentIndex());
    const bool automatic = ui->Check1->isChecked();
    if (automatic) Command1_Click();
    const QString row = ui->Combo1->currentText();
    statusPanel->setText(row == FromUtf8(merabor::SEPARATOR_TEXT) ? QString() : row);
    if (automatic) announcer->AnnounceOnceTheUnitIsTold();
}

void Form1::VScroll1_Change() { ui->Combo1->setCurrentIndex(ui->VScroll1->value()); }

void Form1::Check1_Click() {
    const bool automatic = ui->Check1->isChecked();
    ui->Command1->setEnabled(!automatic);
    ui->mnuAutomat->setChecked(automatic);
}

void Form1::mnuAutomat_Click() {
    // The action has already flipped its own mark when this runs: the mark before the click is
    // the opposite of the present one, and the click turns auto mode the other way.
    const bool wasMarked = !ui->mnuAutomat->isChecked();
    ui->mnuAutomat->setChecked(!wasMarked);
    ui->Check1->setChecked(!wasMarked);
    Check1_Click();
}

void Form1::Command3_Click() {
    WriteAuthorInfo();
    WriteResult(ui->Res5, QString());
}

void Form1::mnuAbout_Click() { Command3_Click(); }

void Form1::mnuSSP_Click() {
    QString abbreviations = ui->Text2->toPlainText();
    if (abbreviations.endsWith('\n')) abbreviations.chop(1);  // no blank line under the last one
    QMessageBox box(QMessageBox::Information, "Съкращения", abbreviations, QMessageBox::Ok, this);
    box.exec();
}

void Form1::Command2_Click() { close(); }

void Form1::mnuExit_Click() { Command2_Click(); }
