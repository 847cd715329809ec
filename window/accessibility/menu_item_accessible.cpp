// SPDX-FileCopyrightText: 2026 Merabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "menu_item_accessible.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QWindow>

namespace {

// The text without its mnemonic marks: "&&" stands for "&", a lone "&" marks the next letter.
QString WithoutMnemonic(const QString& text) {
    QString plain;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A lone "&" is dropped and the letter after it kept: "Save &As" gives "Save As". "&&"
        // keeps its second "&": "Fish && Chips" gives "Fish & Chips". A trailing "&" ends the loop
        // with nothing added.
        if (text[i] == '&' && ++i == text.size()) break;
        plain += text[i];
    }
    return plain;
}

}  // namespace

MenuItemAccessible::MenuItemAccessible(QAction* action, QWidget* owner, ScreenReaderBridge bridge)
    : action_(action), owner_(owner), bridge_(bridge) {}

// rect() and state() return empty values unless both the action and the owning menu or menu bar
// are set.
bool MenuItemAccessible::isValid() const { return action_ && owner_; }

QObject* MenuItemAccessible::object() const { return action_; }

QWindow* MenuItemAccessible::window() const {
    if (!owner_) return nullptr;
    // A menu has a window of its own once it has been shown; before that, the main window.
    if (QWindow* own = owner_->windowHandle()) return own;
    return owner_->window()->windowHandle();
}

QAccessibleInterface* MenuItemAccessible::parent() const {
    // The owner's interface is the parent, so an entry in a menu hangs under that menu's
    // interface, and a menu-bar entry hangs under the bar's.
    return QAccessible::queryAccessibleInterface(owner_);
}

QAccessibleInterface* MenuItemAccessible::child(int index) const {
    // An entry that opens a submenu has that submenu as its one child, at index 0. Every other
    // entry has no children.
    if (index != 0 || !action_ || action_->menu() == nullptr) return nullptr;
    return QAccessible::queryAccessibleInterface(action_->menu());
}

int MenuItemAccessible::childCount() const { return action_ && action_->menu() ? 1 : 0; }

int MenuItemAccessible::indexOfChild(const QAccessibleInterface* child) const {
    return child != nullptr && action_ && child->object() == action_->menu() ? 0 : -1;
}

QAccessibleInterface* MenuItemAccessible::childAt(int x, int y) const {
    QAccessibleInterface* submenu = child(0);
    // Only the submenu is ever hit, and only when the point lies within its rectangle.
    return submenu != nullptr && submenu->rect().contains(x, y) ? submenu : nullptr;
}

QString MenuItemAccessible::text(QAccessible::Text t) const {
    if (!action_) return {};
    switch (t) {
        case QAccessible::Name:
            return WithoutMnemonic(action_->text());
        case QAccessible::Accelerator: {
            // The shortcut wins; without one, the mnemonic is read from the text, so "&File" gives
            // Alt+F. The result is formatted as the platform writes keys.
            const QKeySequence keys = action_->shortcut().isEmpty()
                                          ? QKeySequence::mnemonic(action_->text())
                                          : action_->shortcut();
            return keys.toString(QKeySequence::NativeText);
        }
        default:
            return {};
    }
}

// The name cannot be set through this interface; it always comes from the action's text.
void MenuItemAccessible::setText(QAccessible::Text, const QString&) {}

QRect MenuItemAccessible::rect() const {
    if (!isValid()) return {};
    QRect place;
    if (auto* menu = qobject_cast<QMenu*>(owner_)) {
        place = menu->actionGeometry(action_);
    } else if (auto* bar = qobject_cast<QMenuBar*>(owner_)) {
        place = bar->actionGeometry(action_);
    }
    // actionGeometry is relative to the owner, so moving it by the owner's screen origin gives
    // screen coordinates. An owner that is neither a menu nor a bar yields an empty rectangle.
    return place.translated(owner_->mapToGlobal(QPoint(0, 0)));
}

QAccessible::Role MenuItemAccessible::role() const {
    if (!action_) return QAccessible::MenuItem;
    if (action_->isSeparator()) return QAccessible::Separator;
    // A checkable entry shows as a check box only under AT-SPI and only inside a menu. Elsewhere
    // it stays a menu item, and the checkable and checked state still tell its mark.
    if (bridge_ == ScreenReaderBridge::AtSpi && action_->isCheckable() &&
        qobject_cast<QMenu*>(owner_) != nullptr)
        return QAccessible::CheckBox;
    return QAccessible::MenuItem;
}

QAccessible::State MenuItemAccessible::state() const {
    QAccessible::State state;
    if (!isValid()) return state;
    // An entry is invisible when either its owner or the action is hidden, so every entry of a
    // closed menu reads as invisible.
    state.invisible = !owner_->isVisible() || !action_->isVisible();
    state.disabled = action_->isSeparator() || !action_->isEnabled();
    state.focusable = !action_->isSeparator();
    if (auto* menu = qobject_cast<QMenu*>(owner_)) {
        // Focus marks the entry its menu or bar currently highlights.
        state.focused = menu->activeAction() == action_;
    } else if (auto* bar = qobject_cast<QMenuBar*>(owner_)) {
        state.focused = bar->activeAction() == action_;
    }
    state.checkable = action_->isCheckable();
    state.checked = action_->isChecked();
    return state;
}

void* MenuItemAccessible::interface_cast(QAccessible::InterfaceType t) {
    if (t == QAccessible::ActionInterface) return static_cast<QAccessibleActionInterface*>(this);
    return nullptr;
}

QStringList MenuItemAccessible::actionNames() const {
    if (!action_ || action_->isSeparator()) return {};
    // A submenu opener offers only showing its menu. A checkable entry offers press and toggle,
    // and doAction triggers the action for both.
    if (action_->menu() != nullptr) return {showMenuAction()};
    if (action_->isCheckable()) return {pressAction(), toggleAction()};
    return {pressAction()};
}

void MenuItemAccessible::doAction(const QString& actionName) {
    // An invalid or disabled entry ignores every action.
    if (!isValid() || !action_->isEnabled()) return;
    if (actionName == pressAction() || actionName == toggleAction()) {
        action_->trigger();
    } else if (actionName == showMenuAction() && action_->menu() != nullptr) {
        // Showing a menu that is already visible hides it. Otherwise the entry becomes the active
        // one of its bar or menu.
        if (action_->menu()->isVisible()) {
            action_->menu()->hide();
        } else if (auto* bar = qobject_cast<QMenuBar*>(owner_)) {
            bar->setActiveAction(action_);
        } else if (auto* menu = qobject_cast<QMenu*>(owner_)) {
            menu->setActiveAction(action_);
        }
    }
}

// No key bindings are listed per action; the shortcut reaches clients through the Accelerator text
// instead.
QStringList MenuItemAccessible::keyBindingsForAction(const QString&) const { return {}; }
