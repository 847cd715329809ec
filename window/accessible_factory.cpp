/*
 * Installs a factory through which Qt gets this program's accessibility interfaces for controls of
 * the Form1 window. For objects outside Form1, and for objects it does not match, the factory
 * returns null, so Qt falls back to its own interface. Combo1, VScroll1 and Panel1 are matched by
 * class and object name. Every menu is matched by class alone, and an action only while some menu
 * or menu bar holds it.
 */
#include "accessible_factory.h"

#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>

#include "menu_accessible.h"
#include "menu_item_accessible.h"
#include "status_panel_accessible.h"
#include "unit_list_accessible.h"
#include "unit_stepper_accessible.h"

namespace {

// Only the controls of the program's window are concerned; anything else keeps Qt's interface.
bool BelongsToForm1(const QObject* object) {
    // Starts at the parent, so the Form1 window itself is not matched, only what lies under it.
    for (const QObject* owner = object->parent(); owner != nullptr; owner = owner->parent()) {
        if (owner->objectName() == QLatin1String("Form1")) return true;
    }
    return false;
}

// The menu or menu bar an action is an entry of, if any.
QWidget* MenuHolding(QAction* action) {
    for (QObject* place : action->associatedObjects()) {
        if (qobject_cast<QMenu*>(place) != nullptr || qobject_cast<QMenuBar*>(place) != nullptr)
            return static_cast<QWidget*>(place);
    }
    return nullptr;
}

QAccessibleInterface* Form1Interface(const QString& className, QObject* object) {
    if (!BelongsToForm1(object)) return nullptr;
    const QString name = object->objectName();
    // Qt also calls factories with each base class name, so a subclass of QComboBox or QScrollBar
    // still reaches these tests.
    if (className == QLatin1String("QComboBox") && name == QLatin1String("Combo1"))
        return new UnitListAccessible(static_cast<QComboBox*>(object));
    if (className == QLatin1String("QScrollBar") && name == QLatin1String("VScroll1"))
        return new UnitStepperAccessible(static_cast<QScrollBar*>(object));
    if (className == QLatin1String("QLabel") && name == QLatin1String("Panel1"))
        return new StatusPanelAccessible(static_cast<QLabel*>(object));
    if (className == QLatin1String("QMenu")) return new MenuAccessible(static_cast<QMenu*>(object));
    if (className == QLatin1String("QAction")) {
        auto* action = static_cast<QAction*>(object);
        if (QWidget* menu = MenuHolding(action)) return new MenuItemAccessible(action, menu);
    }
    return nullptr;
}

}  // namespace

void InstallAccessibleInterfaces() { QAccessible::installFactory(Form1Interface); }
