#include "unit_list.h"

#include <utility>

UnitList::UnitList(QWidget* parent) : QComboBox(parent) {
    connect(this, &QComboBox::currentIndexChanged, this, [this] {
        changedSinceOpened = true;
        emit chosen();
    });
    // The keys and the mouse wheel activate only after a change; the open list also activates
    // the row that was already chosen.
    connect(this, &QComboBox::activated, this, [this] {
        if (!std::exchange(changedSinceOpened, true)) emit chosen();
    });
}

void UnitList::showPopup() {
    changedSinceOpened = false;
    QComboBox::showPopup();
}
