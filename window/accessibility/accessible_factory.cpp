// SPDX-FileCopyrightText: 2026 Merabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "accessible_factory.h"

#include <QAccessible>
#include <QAction>
#include <QLabel>
#include <QMenuBar>
#include <QStatusBar>

#include "menu_accessible.h"
#include "menu_item_accessible.h"
#include "program_menu.h"
#include "status_panel_accessible.h"
#include "unit_list.h"
#include "unit_list_accessible.h"
#include "unit_stepper.h"
#include "unit_stepper_accessible.h"

namespace {

// An entry of the window's own menu, or the entry of the menu bar that opens it: the widget it
// stands in. Any other action, such as an entry of a right-click menu, has none here.
QWidget* ProgramMenuOwning(QAction* action) {
    if (qobject_cast<ProgramMenu*>(action->menu()) != nullptr) {
        for (QObject* place : action->associatedObjects()) {
            if (auto* bar = qobject_cast<QMenuBar*>(place)) return bar;
        }
        return nullptr;
    }
    for (QObject* place : action->associatedObjects()) {
        if (auto* menu = qobject_cast<ProgramMenu*>(place)) return menu;
    }
    return nullptr;
}

// The bridge the interfaces are made for; a factory Qt calls is a plain function.
ScreenReaderBridge installedBridge = ScreenReaderBridge::AtSpi;

// Qt asks once per object, with the name of each class of it, most derived first.
QAccessibleInterface* ProgramInterface(const QString& className, QObject* object) {
    if (className == QLatin1String("UnitList"))
        return new UnitListAccessible(static_cast<UnitList*>(object), installedBridge);
    if (className == QLatin1String("UnitStepper"))
        return new UnitStepperAccessible(static_cast<UnitStepper*>(object), installedBridge);
    if (className == QLatin1String("ProgramMenu"))
        return new MenuAccessible(static_cast<ProgramMenu*>(object));
    if (className == QLatin1String("QLabel") && qobject_cast<QStatusBar*>(object->parent()))
        return new StatusPanelAccessible(static_cast<QLabel*>(object));
    if (className == QLatin1String("QAction")) {
        auto* action = static_cast<QAction*>(object);
        if (QWidget* owner = ProgramMenuOwning(action))
            return new MenuItemAccessible(action, owner, installedBridge);
    }
    return nullptr;
}

}  // namespace

void InstallAccessibleInterfaces(ScreenReaderBridge bridge) {
    installedBridge = bridge;
    QAccessible::installFactory(ProgramInterface);
}
