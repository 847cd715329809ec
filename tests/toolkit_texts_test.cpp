// SPDX-FileCopyrightText: 2026 Merabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Every text the toolkit itself shows in the program is Bulgarian, as the program's own texts
// are, whatever the user's locale: each entry of every right-click menu of the window and each
// button of every message box, met as the user meets them once the program has started.
#include <QRegularExpression>
#include <QWindow>
#include <memory>
#include <optional>

#include "form1_probe.h"
#include "m_main.h"

namespace {

// An entry as the user reads it: without the mark of its access key, and without the shortcut
// after the tab, whose key names (Ctrl+C) are written the same in every language.
QString ReadText(const QString& text) {
    QString read = text.section('\t', 0, 0);
    static const QRegularExpression accessKeyMark(QStringLiteral("&(?!&)"));
    return read.remove(accessKeyMark).replace(QStringLiteral("&&"), QStringLiteral("&"));
}

// The entries of `menu` as read, separators left out, those of its submenus after theirs.
QStringList EntriesOf(const QMenu* menu) {
    QStringList entries;
    for (const QAction* action : menu->actions()) {
        if (action->isSeparator()) continue;
        entries << ReadText(action->text());
        if (action->menu() != nullptr) entries << EntriesOf(action->menu());
    }
    return entries;
}

// Right-clicks the middle of `widget` in its window, as the user does, and gives the entries of
// the menu that opens, if one does; whatever opened is closed again.
std::optional<QStringList> RightClickMenu(QWidget* widget) {
    std::optional<QStringList> entries;
    const auto inspect = [&entries] {
        QWidget* popup = QApplication::activePopupWidget();
        if (popup == nullptr) return;
        if (const auto* menu = qobject_cast<QMenu*>(popup); menu != nullptr && !entries)
            entries = EntriesOf(menu);
        popup->close();
    };
    // A menu with an event loop of its own (the scroll bar's) is met inside it; one that opens
    // and returns (the text boxes') once the click is over.
    QObject context;
    QTimer::singleShot(0, &context, inspect);
    QWidget* window = widget->window();
    QTest::mouseClick(window->windowHandle(), Qt::RightButton, {},
                      widget->mapTo(window, widget->rect().center()));
    inspect();
    return entries;
}

// Right-clicks every control in view below `top` and gives the menus that opened, by control.
QMap<QString, QStringList> RightClickMenusBelow(QWidget* top) {
    QMap<QString, QStringList> menus;
    for (QWidget* control : top->findChildren<QWidget*>()) {
        if (!control->isVisible() || qobject_cast<QMenu*>(control) != nullptr) continue;
        if (std::optional<QStringList> entries = RightClickMenu(control))
            menus.insert(control->objectName(), *entries);
    }
    return menus;
}

QStringList NotBulgarian(const QStringList& texts) {
    static const QRegularExpression latin(QStringLiteral("[A-Za-z]"));
    QStringList found;
    for (const QString& text : texts) {
        if (text.isEmpty() || text.contains(latin)) found << text;
    }
    return found;
}

// The entries as Qt's Bulgarian translation has them.
const QStringList kEditEntries{
    "Отмяна", "Повтаряне", "Изрязване", "Копиране", "Поставяне", "Изтриване", "Избиране на всичко",
};
const QStringList kReadOnlyEntries{"Копиране", "Избиране на всичко"};
const QStringList kScrollBarEntries{
    "Превъртайте тук",   "Отгоре",          "Отдолу",
    "Страница нагоре",   "Страница надолу", "Превъртане нагоре",
    "Превъртане надолу",
};

}  // namespace

class ToolkitTextsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<Form1> form;

  private slots:
    void init() {
        mMain::Main();
        form.reset(StartedWindow());
        QVERIFY(form != nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    }
    void cleanup() { form.reset(); }

    void rightClickMenusAreBulgarian() {
        const QMap<QString, QStringList> menus = RightClickMenusBelow(form.get());
        for (const char* box : {"Res1", "Res2", "Res3", "Res4", "Res5"})
            QCOMPARE(menus.value(box), kReadOnlyEntries);
        QCOMPARE(menus.value("Text1"), kEditEntries);
        QCOMPARE(menus.value("VScroll1"), kScrollBarEntries);
        for (auto menu = menus.cbegin(); menu != menus.cend(); ++menu) {
            QVERIFY2(NotBulgarian(menu.value()).isEmpty(),
                     qPrintable(menu.key() + ": " + NotBulgarian(menu.value()).join(", ")));
        }
    }

    // The same with something typed and selected, which enables more of the entries.
    void menusOfATextWithASelectionAreBulgarian() {
        Form1Probe p(*form);
        QTest::keyClicks(p.Text1(), "12,5");
        p.Text1()->selectAll();
        p.Res()[0]->selectAll();
        const QMap<QString, QStringList> menus = RightClickMenusBelow(form.get());
        QCOMPARE(menus.value("Text1"), kEditEntries);
        QCOMPARE(menus.value("Res1"), kReadOnlyEntries);
    }

    // The abbreviation message: its button, and any menu within it.
    void messageBoxIsBulgarian() {
        Form1Probe p(*form);
        QStringList buttons;
        QMap<QString, QStringList> menus;
        QVERIFY(InspectModal([&] { p.Action("mnuSSP")->trigger(); },
                             [&](QMessageBox* box) {
                                 for (QAbstractButton* button : box->buttons())
                                     buttons << ReadText(button->text());
                                 menus = RightClickMenusBelow(box);
                             }));
        QCOMPARE(buttons, QStringList{"Добре"});
        for (auto menu = menus.cbegin(); menu != menus.cend(); ++menu) {
            QVERIFY2(NotBulgarian(menu.value()).isEmpty(),
                     qPrintable(menu.key() + ": " + NotBulgarian(menu.value()).join(", ")));
        }
    }
};

QTEST_MAIN(ToolkitTextsTest)
#include "toolkit_texts_test.moc"
