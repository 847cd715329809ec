// SPDX-FileCopyrightText: 2026 Merabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "m_main.h"

#include "accessibility_presentation.h"
#include "bulgarian_translations.h"
#include "common_controls.h"
#include "form1.h"
#include "results_notification.h"

namespace mMain {

void Main() {
    InitialiseCommonControls();  // a failure only costs the visual style; it is ignored
    LoadBulgarianTranslations();
    ChooseAccessibilityPresentation();  // before the window: Qt keeps the first interface made

    auto* form = new Form1;  // released when it closes
    form->setAttribute(Qt::WA_DeleteOnClose);
    NotifyAnnouncedResults(*form);
    form->show();
}

}  // namespace mMain
