// SPDX-FileCopyrightText: 2026 Merabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary bytes to NumberFromText and, for every row index and beyond, to Calculate,
// under a point and a comma locale, and checks what must hold for any input: numbers are
// finite, written with at most 15 significant digits, valid UTF-8 and never "inf" or "nan",
// they read back to within one part in 10^14, echo lines copy the input exactly, and no box is
// filled that has no line.
#include <cctype>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "calculate.h"
#include "number_text.h"

namespace {

using merabor::NumberConventions;

// Each input is checked under both of these conventions, which differ only in the decimal
// separator, so both spellings of a decimal point get exercised.
const NumberConventions kPoint{".", "-"};
const NumberConventions kComma{",", "-"};

// On failure, prints the broken property and the offending text, then aborts so the fuzzer keeps
// the input as a crash; %.*s with an explicit length is used because a string_view need not end in
// a NUL and may hold NUL bytes.
void Require(bool condition, const char* what, std::string_view detail = {}) {
    if (condition) return;
    std::fprintf(stderr, "property broken: %s [%.*s]\n", what, static_cast<int>(detail.size()),
                 detail.data());
    std::abort();
}

// Decodes one sequence at a time from its lead byte and rejects truncated sequences, stray
// continuation bytes, overlong forms, surrogates and code points above U+10FFFF.
bool IsValidUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = 0;
        std::uint32_t point = 0;
        if (lead < 0x80) {
            length = 1;
            point = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            length = 2;
            point = lead & 0x1F;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3;
            point = lead & 0x0F;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4;
            point = lead & 0x07;
        } else {
            return false;
        }
        if (i + length > text.size()) return false;
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) return false;
            point = (point << 6) | (next & 0x3F);
        }
        // Indexed by sequence length, this gives the smallest code point that needs that many
        // bytes. For example, C0 80 decodes to 0, which is below kSmallest[2] = 0x80, so it is
        // rejected as overlong.
        static constexpr std::uint32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (point < kSmallest[length] || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF))
            return false;
        i += length;
    }
    return true;
}

// A number as TextFromNumber writes it: valid, finite-looking, at most 15 significant digits,
// and reading back to within one part in 10^14 of `value`.
void CheckWrittenNumber(std::string_view written, double value, const NumberConventions& c) {
    Require(!written.empty(), "a number is written", written);
    Require(IsValidUtf8(written), "valid UTF-8", written);
    std::string lower(written);
    for (char& ch : lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    Require(lower.find("inf") == std::string::npos && lower.find("nan") == std::string::npos,
            "no infinity or NaN", written);

    // Only the mantissa counts, so the exponent digits in "1.79769313486231E+308" do not. Without
    // an 'E', find gives npos and substr keeps the whole text.
    const std::string_view mantissa = written.substr(0, written.find('E'));
    int significant = 0;
    // Zeros before the first nonzero digit are not significant, so "0.000001" counts one digit;
    // zeros after it do count.
    bool leading = true;
    for (const char ch : mantissa) {
        if (ch < '0' || ch > '9') continue;
        if (ch != '0') leading = false;
        if (!leading) ++significant;
    }
    Require(significant <= 15, "at most 15 significant digits", written);

    const std::optional<double> back = merabor::NumberFromText(written, c);
    Require(back.has_value(), "a written number reads back", written);
    // The DBL_TRUE_MIN term keeps the bound above zero when `value` is zero or subnormal, where
    // the relative bound alone would demand an exact match.
    Require(std::fabs(*back - value) <= std::fabs(value) * 1e-14 + DBL_TRUE_MIN,
            "reads back to within one part in 10^14", written);
}

void CheckCalculate(std::string_view text, const NumberConventions& c) {
    const std::optional<double> x = merabor::NumberFromText(text, c);
    if (x) {
        Require(std::isfinite(*x), "a read number is finite", text);
        CheckWrittenNumber(merabor::TextFromNumber(*x, c), *x, c);
    }
    // The indices include negative ones, so Calculate is also fed rows that have no unit.
    for (int index = -2; index <= merabor::kUnitRowCount; ++index) {
        const merabor::ResultTexts boxes = merabor::Calculate(index, text, c);
        // This marks each slot that some line writes, so the loop after it can require every other
        // box to stay empty.
        bool filled[merabor::kResultBoxCount] = {};
        for (const merabor::ResultLine& line : merabor::ResultLinesOf(index)) {
            const auto slot = static_cast<std::size_t>(merabor::SlotNumber(line.slot));
            const std::string& box = boxes[slot];
            filled[slot] = true;
            if (line.kind == merabor::LineKind::Echo) {
                // An echo line must reproduce the raw input byte for byte plus its suffix, even
                // when the input is not a number.
                Require(box == std::string(text) + std::string(line.suffix),
                        "echo copies the input", box);
                continue;
            }
            if (!x) {
                Require(box.empty(), "no number, no scaled result", box);
                continue;
            }
            // The expected value is recomputed through the line's own Scale, so the written text
            // can be checked against the exact double it stands for.
            const double result = line.Scale(*x);
            if (!std::isfinite(result)) {
                Require(box.empty(), "a result beyond the double range leaves its box empty", box);
                continue;
            }
            Require(box.ends_with(line.suffix), "the suffix ends the line", box);
            // The number part is what remains once the suffix is cut off.
            CheckWrittenNumber(std::string_view(box).substr(0, box.size() - line.suffix.size()),
                               result, c);
        }
        for (std::size_t slot = 0; slot < boxes.size(); ++slot) {
            if (!filled[slot]) Require(boxes[slot].empty(), "a box without a line stays empty");
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The bytes are viewed rather than copied, so the text can hold any byte, NUL included.
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    CheckCalculate(text, kPoint);
    CheckCalculate(text, kComma);
    return 0;
}
