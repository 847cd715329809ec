// SPDX-FileCopyrightText: 2026 Merabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Finds Form1's controls by their object names, as a test or UI automation would, and offers
// the user's actions on them.
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QStringList>
#include <QTimer>
#include <QtTest>
#include <array>
#include <functional>

#include "author_info.h"
#include "calculate.h"
#include "form1.h"
#include "locale_conventions.h"
#include "unit_list.h"

struct Form1Probe {
    explicit Form1Probe(Form1& form) : form(form) {}

    template <typename T>
    T* Get(const char* name) const {
        T* child = form.findChild<T*>(name);
        if (child == nullptr) qFatal("Form1 has no control named %s", name);
        return child;
    }

    QLineEdit* Text1() const { return Get<QLineEdit>("Text1"); }
    QComboBox* Combo1() const { return Get<QComboBox>("Combo1"); }
    QScrollBar* VScroll1() const { return Get<QScrollBar>("VScroll1"); }
    QCheckBox* Check1() const { return Get<QCheckBox>("Check1"); }
    QPushButton* Command1() const { return Get<QPushButton>("Command1"); }
    QPushButton* Command2() const { return Get<QPushButton>("Command2"); }
    QPushButton* Command3() const { return Get<QPushButton>("Command3"); }
    QAction* Action(const char* name) const { return Get<QAction>(name); }
    QLabel* StatusPanel() const { return Get<QLabel>("Panel1"); }
    std::array<QLineEdit*, 5> Res() const {
        return {Get<QLineEdit>("Res1"), Get<QLineEdit>("Res2"), Get<QLineEdit>("Res3"),
                Get<QLineEdit>("Res4"), Get<QLineEdit>("Res5")};
    }

    QStringList Boxes() const {
        QStringList texts;
        for (QLineEdit* box : Res()) texts << box->text();
        return texts;
    }

    // What the boxes must show after a calculation with the controls as they are now.
    QStringList CalculatedBoxes() const {
        const merabor::ResultTexts texts =
            merabor::Calculate(Combo1()->currentIndex(), Text1()->text().toStdString(),
                               NumberConventionsOf(QLocale::system()));
        QStringList boxes;
        for (const std::string& text : texts) boxes << QString::fromStdString(text);
        return boxes;
    }

    static QStringList AuthorBoxes() {
        return {kAuthorInfo.name, kAuthorInfo.email, kAuthorInfo.telephone, kAuthorInfo.town, ""};
    }

    // Opens Combo1's list and clicks `row` in it, as the user picks a row.
    void PickRow(int row) const {
        QComboBox* combo = Combo1();
        combo->showPopup();
        QAbstractItemView* view = combo->view();
        const QModelIndex item = view->model()->index(row, 0);
        view->scrollTo(item);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(item).center());
    }

    // Clicks in VScroll1 where its parts are drawn: the arrows and the track beyond the thumb.
    void ClickScrollBarPart(QStyle::SubControl part) const {
        QScrollBar* bar = VScroll1();
        QStyleOptionSlider option;
        option.initFrom(bar);
        option.subControls = QStyle::SC_All;
        option.orientation = bar->orientation();
        option.minimum = bar->minimum();
        option.maximum = bar->maximum();
        option.sliderPosition = bar->sliderPosition();
        option.sliderValue = bar->value();
        option.singleStep = bar->singleStep();
        option.pageStep = bar->pageStep();
        const QRect rect = bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, part, bar);
        QTest::mouseClick(bar, Qt::LeftButton, {}, rect.center());
    }

    // Drags VScroll1's thumb to `position`, checking that nothing happens before it is let go.
    void DragThumb(int position, const std::function<void()>& whileHeld = {}) const {
        QScrollBar* bar = VScroll1();
        bar->setSliderDown(true);
        bar->setSliderPosition(position);
        if (whileHeld) whileHeld();
        bar->setSliderDown(false);
    }

    Form1& form;
};

// The one window the start routine has shown, if it is open.
inline Form1* StartedWindow() {
    Form1* found = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* form = qobject_cast<Form1*>(widget)) {
            if (found != nullptr) qFatal("more than one window");
            found = form;
        }
    }
    return found;
}

// Runs `check` on the modal dialog that `open` shows, then closes it with its OK button. Fails
// instead of hanging when no modal dialog appears. Both timers belong to objects of this call,
// so neither can fire once it has returned.
inline bool InspectModal(const std::function<void()>& open,
                         const std::function<void(QMessageBox*)>& check) {
    bool seen = false;
    QObject context;
    QTimer::singleShot(0, &context, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) return;
        seen = true;
        check(box);
        box->button(QMessageBox::Ok)->click();
    });
    // The guard: whatever happened, no modal stays open past ten seconds.
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] {
        if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
    });
    guard.start(10000);
    open();
    return seen;
}
