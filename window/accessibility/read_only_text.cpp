// SPDX-FileCopyrightText: 2026 Merabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "read_only_text.h"

#include <QRect>
#include <algorithm>

void ReadOnlyText::selection(int, int* startOffset, int* endOffset) const {
    *startOffset = 0;
    *endOffset = 0;
}

int ReadOnlyText::selectionCount() const { return 0; }

void ReadOnlyText::addSelection(int, int) {}

void ReadOnlyText::removeSelection(int) {}

void ReadOnlyText::setSelection(int, int, int) {}

int ReadOnlyText::cursorPosition() const { return 0; }

void ReadOnlyText::setCursorPosition(int) {}

QString ReadOnlyText::text(int startOffset, int endOffset) const {
    const QString line = shownText();
    // An end of -1 stands for the end of the line.
    const qsizetype end = endOffset < 0 ? line.size() : std::min<qsizetype>(endOffset, line.size());
    const qsizetype start = std::clamp<qsizetype>(startOffset, 0, end);
    return line.sliced(start, end - start);
}

int ReadOnlyText::characterCount() const { return static_cast<int>(shownText().size()); }

// Where each character is drawn is not known; a screen reader then reads the line as a whole.
QRect ReadOnlyText::characterRect(int) const { return {}; }

int ReadOnlyText::offsetAtPoint(const QPoint&) const { return -1; }

void ReadOnlyText::scrollToSubstring(int, int) {}

QString ReadOnlyText::attributes(int, int* startOffset, int* endOffset) const {
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}
