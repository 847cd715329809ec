// SPDX-FileCopyrightText: 2026 Merabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// One keystroke in Text1 with auto mode on: from the key press until all five result boxes
// hold their new texts (the handlers run synchronously, so that is when the key press returns).
// Beside it, the floor: the same keystrokes in a bare line edit whose every edit writes the same
// five texts into five boxes, worked out beforehand, so everything but the calculation.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QLocale>
#include <QStringList>
#include <QTest>
#include <array>

#include "calculate.h"
#include "form1.h"
#include "locale_conventions.h"

namespace {

// Text1 full to one short of its limit, reading as five: each keystroke parses all of it.
QString LongInput(int maxLength) {
    const int zeros = maxLength - 1 - 1 - 7;
    return "5" + QString(zeros, '0') + QString("E-%1").arg(zeros);
}

// The five texts the program shows for `input`.
QStringList ShownBoxes(int row, const QString& input) {
    QStringList texts;
    for (const std::string& text :
         merabor::Calculate(row, input.toStdString(), NumberConventionsOf(QLocale::system()))) {
        texts << QString::fromStdString(text);
    }
    return texts;
}

// Types a digit at the end and erases it again: two keystrokes, each one a full recalculation.
void TypeAndErase(benchmark::State& state, QLineEdit* input) {
    for (auto _ : state) {
        QTest::keyClick(input, Qt::Key_5);
        QTest::keyClick(input, Qt::Key_Backspace);
    }
    state.SetItemsProcessed(2 * state.iterations());
}

void BM_Keystroke(benchmark::State& state, int row, bool longInput) {
    Form1 form;
    auto* text = form.findChild<QLineEdit*>("Text1");
    form.findChild<QCheckBox*>("Check1")->setChecked(true);
    form.findChild<QComboBox*>("Combo1")->setCurrentIndex(row);
    text->setText(longInput ? LongInput(text->maxLength()) : QString("2.5"));
    text->end(false);
    TypeAndErase(state, text);
}

void BM_KeystrokeFloor(benchmark::State& state, int row, bool longInput) {
    QWidget window;
    auto* text = new QLineEdit(&window);
    const QString input = longInput ? LongInput(text->maxLength()) : QString("2.5");
    std::array<QLineEdit*, 5> boxes{};
    for (QLineEdit*& box : boxes) {
        box = new QLineEdit(&window);
        box->setMaxLength(text->maxLength() + 32);  // as the program's: room for an echo line
    }
    const std::array<QStringList, 2> shown{ShownBoxes(row, input), ShownBoxes(row, input + "5")};
    QObject::connect(text, &QLineEdit::textChanged, [&](const QString& typed) {
        const QStringList& texts = shown[typed.size() == input.size() ? 0 : 1];
        for (int i = 0; i < 5; ++i) boxes[static_cast<std::size_t>(i)]->setText(texts[i]);
    });
    text->setText(input);
    text->end(false);
    TypeAndErase(state, text);
}

BENCHMARK_CAPTURE(BM_Keystroke, short_metres, 8, false);
BENCHMARK_CAPTURE(BM_Keystroke, longest_metres_per_second, 19, true);
BENCHMARK_CAPTURE(BM_KeystrokeFloor, short_metres, 8, false);
BENCHMARK_CAPTURE(BM_KeystrokeFloor, longest_metres_per_second, 19, true);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
