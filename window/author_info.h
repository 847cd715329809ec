// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The author's contact details, shown in Res1 .. Res4 at start and by "За Автора".
// Placeholders: a packager puts the real details here, in this one place.
struct AuthorInfo {
    const char* name;
    const char* email;
    const char* telephone;
    const char* town;
};

inline constexpr AuthorInfo kAuthorInfo{
    "Автор на програмата",
    "author@example.org",
    "тел. +359 000 000 000",
    "гр. Населено място",
};
