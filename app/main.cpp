// SPDX-FileCopyrightText: 2026 Merabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>

#include "m_main.h"

int main(int, char**) {
    // The command line is ignored entirely, the toolkit's own options included: the toolkit
    // sees the program's name and nothing else.
    static char programName[] = "merabor";
    static char* arguments[] = {programName, nullptr};
    int argumentCount = 1;
    QApplication application(argumentCount, arguments);
    QApplication::setApplicationName("merabor");
    QApplication::setDesktopFileName(MERABOR_APP_ID);  // ties the window to its desktop entry

    mMain::Main();
    return QApplication::exec();  // ends when the window closes
}
