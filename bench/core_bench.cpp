// SPDX-FileCopyrightText: 2026 Merabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The cost of the core beside the floor it cannot beat: the C library's own "%.15G".
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <random>
#include <vector>

#include "calculate.h"
#include "number_text.h"

namespace {

// Comma as the decimal sign and "-" as the minus, which is why the inputs below are written "2,5".
const merabor::NumberConventions kComma{",", "-"};

// Values of every magnitude the table produces, plain and in exponent form.
std::vector<double> SampleValues() {
    // The fixed seed gives every run the same 1024 values: a mantissa in [1, 10) times a power of
    // ten from -12 to 20, so 3.7 with exponent -5 gives 0.000037.
    std::mt19937_64 random(42);
    std::uniform_real_distribution<double> mantissa(1.0, 10.0);
    std::uniform_int_distribution<int> exponent(-12, 20);
    std::vector<double> values(1024);
    for (double& value : values) value = mantissa(random) * std::pow(10.0, exponent(random));
    return values;
}

// Argument 0 parses the short "2,5", argument 1 a long mantissa with an exponent; each iteration
// calculates every unit row, so items processed is iterations × kUnitRowCount.
void BM_Calculate(benchmark::State& state) {
    const char* const input = state.range(0) == 0 ? "2,5" : "-1234,56789012345E-3";
    for (auto _ : state) {
        for (int index = 0; index < merabor::kUnitRowCount; ++index) {
            benchmark::DoNotOptimize(merabor::Calculate(index, input, kComma));
        }
    }
    state.SetItemsProcessed(state.iterations() * merabor::kUnitRowCount);
}
BENCHMARK(BM_Calculate)->Arg(0)->Arg(1)->ArgName("long_input");

void BM_TextFromNumber(benchmark::State& state) {
    const std::vector<double> values = SampleValues();
    for (auto _ : state) {
        for (double value : values)
            benchmark::DoNotOptimize(merabor::TextFromNumber(value, kComma));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(values.size()));
}
BENCHMARK(BM_TextFromNumber);

// Thirty-two characters hold the longest "%.15G" output: a sign, fifteen digits, a point and an
// exponent such as "E-308", about 22 characters. Passing the buffer to DoNotOptimize keeps the
// writes from being optimised away.
void BM_Snprintf15G(benchmark::State& state) {
    const std::vector<double> values = SampleValues();
    char buffer[32];
    for (auto _ : state) {
        for (double value : values) {
            std::snprintf(buffer, sizeof buffer, "%.15G", value);
            benchmark::DoNotOptimize(buffer);
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(values.size()));
}
BENCHMARK(BM_Snprintf15G);

// No item count is set, so the result is reported as time per parse of the one long input.
void BM_NumberFromText(benchmark::State& state) {
    const char* const input = "-1234,56789012345E-3";
    for (auto _ : state) benchmark::DoNotOptimize(merabor::NumberFromText(input, kComma));
}
BENCHMARK(BM_NumberFromText);

}  // namespace
