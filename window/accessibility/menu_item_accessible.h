// SPDX-FileCopyrightText: 2026 Merabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessibleInterface>
#include <QPointer>

#include "screen_reader_bridge.h"

class QAction;
class QWidget;

// How an entry of Form1's menu bar or menu presents itself to assistive technology.
//
// It is presented as Qt presents a menu item (its text, its place, its submenu, triggered on
// request, its mark as checkable and checked state), with one difference for AT-SPI: there a
// checkable entry of a menu (mnuAutomat) is a check box, so that a screen reader says "checked"
// or "not checked" whenever it is reached. Qt 6.4's AT-SPI bridge has no role for a check menu
// item and drops the "checkable" state, so a screen reader would say the mark when it is set and
// nothing when it is not. For UI Automation it stays a menu item, as every Windows menu entry
// is: Qt's bridge gives a checkable one the toggle pattern, which Windows screen readers say.
// Qt's own menu interface counts only menu items and separators as its children, hence
// MenuAccessible beside this one.
class MenuItemAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
  public:
    // `owner` is the menu or the menu bar the entry is in.
    MenuItemAccessible(QAction* action, QWidget* owner, ScreenReaderBridge bridge);

    bool isValid() const override;
    QObject* object() const override;
    QWindow* window() const override;

    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;

    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text t, const QString& text) override;
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType t) override;

    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString& actionName) const override;

  private:
    QPointer<QAction> action_;
    QPointer<QWidget> owner_;
    ScreenReaderBridge bridge_;
};
