// SPDX-FileCopyrightText: 2026 Merabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "bulgarian_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QString>
#include <QTranslator>
#include <utility>

namespace {

bool LoadFromFirstFolderHolding(QTranslator& translator, const QString& name) {
    for (const QString& folder :
         {QStringLiteral(":/translations"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)}) {
        if (translator.load(name, folder)) return true;
    }
    return false;
}

}  // namespace

void LoadBulgarianTranslations() {
    static bool loaded = false;
    if (std::exchange(loaded, true)) return;
    // Owned by the application, so that it lasts exactly as long.
    auto* qt = new QTranslator(QCoreApplication::instance());
    if (LoadFromFirstFolderHolding(*qt, QStringLiteral("qtbase_bg"))) {
        QCoreApplication::installTranslator(qt);
    }
}
