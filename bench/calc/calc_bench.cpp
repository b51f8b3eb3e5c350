// Throughput of the number conversions and of one whole calculation, against
// the C library doing the same work, and the ratios the core is held to.
#include <benchmark/benchmark.h>

#include <array>
#include <cfloat>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <map>
#include <optional>
#include <string>

#include "calc/extended.h"
#include "calc/float_to_str.h"
#include "calc/parameter_table.h"
#include "calc/str_to_float.h"
#include "calc/turn_count.h"
#include "form/form_table.h"

namespace {

using namespace vintrel;

// Defaults, values typed by hand, long digit strings and large exponents.
const std::array<const char*, 20> kTexts = {
    "100",
    "51",
    "300",
    "12",
    "0.5",
    "1.5",
    "0.25",
    "47.5",
    "2.2e-3",
    "-12",
    "0.75",
    "220",
    "1e-300",
    "3.14159265358979323846",
    "123456789012345678901234567890",
    "0.000000000000000000000000001234",
    "1e300",
    "2.5e-250",
    "1e4000",
    "9.99E-300",
};

// The first value is the formula's result for 100, 51, 300, 12 and 0.5 after scaling: 6 / (5.1 ×
// 0.3). Others probe edges: 14.999999999999998 rounds to 15 at 15 digits, zero takes FloatToText's
// early return, and the last two are the largest double and the smallest subnormal, which need the
// longest scaling in each direction.
const std::array<double, 16> kValues = {
    3.9215686274509807,
    4.0,
    14.999999999999998,
    261.43790849673206,
    0.0,
    -3.9215686274509807,
    5.882352941176471,
    3.92156862745098e302,
    2.0000000000000003e-308,
    1.0 / 3,
    12345678901234.25,
    999999999999999.5,
    1e20,
    1.5e-7,
    DBL_MAX,
    4.9406564584124654e-324,
};

template <class Ext>
void StrToFloatCorpus(benchmark::State& state)
{
    for (auto _ : state) {
        for (const char* text : kTexts) {
            // The texts use a point, so DecimalSeparator must be '.' here: with ',' the reader
            // would stop at the point in "0.5" and StrToFloat would throw.
            benchmark::DoNotOptimize(StrToFloat<Ext>(text));
        }
    }
    // Counts conversions rather than passes: 1000 iterations over 20 texts report 20000 items.
    state.SetItemsProcessed(state.iterations() * kTexts.size());
}

void StrtoldCorpus(benchmark::State& state)
{
    for (auto _ : state) {
        for (const char* text : kTexts) {
            benchmark::DoNotOptimize(std::strtold(text, nullptr));
        }
    }
    state.SetItemsProcessed(state.iterations() * kTexts.size());
}
BENCHMARK(StrtoldCorpus);

template <class Ext>
void FloatToStrCorpus(benchmark::State& state)
{
    for (auto _ : state) {
        for (const double value : kValues) {
            // FloatToStr cannot deduce its backend from the argument, so it is named; widening the
            // double to Ext is part of the timed work.
            benchmark::DoNotOptimize(FloatToStr<Ext>(value));
        }
    }
    state.SetItemsProcessed(state.iterations() * kValues.size());
}

void SnprintfCorpus(benchmark::State& state)
{
    char buffer[64];
    for (auto _ : state) {
        for (const double value : kValues) {
            // Fifteen significant digits, the same precision FormatWorkingDigits rounds to, so
            // both sides produce comparable output.
            std::snprintf(buffer, sizeof buffer, "%.15Lg", static_cast<long double>(value));
            benchmark::DoNotOptimize(buffer);
        }
    }
    state.SetItemsProcessed(state.iterations() * kValues.size());
}
BENCHMARK(SnprintfCorpus);

template <class Ext>
void WholeCalculation(benchmark::State& state)
{
    // Built outside the loop so that only the calculation is timed; each pass reuses the same
    // table, result row included.
    ParameterTable table = form_table::Table();
    for (auto _ : state) {
        CalculateTurnCount<Ext>(table);
        // Makes the table count as used, so the compiler cannot drop the work that fills it.
        benchmark::DoNotOptimize(table);
    }
}

// Each benchmark of the core runs over the program's backend and, where the
// x87 unit is the program's, over the software one too.
#if VINTREL_HAVE_NATIVE_EXTENDED
BENCHMARK_TEMPLATE(StrToFloatCorpus, NativeExtended);
BENCHMARK_TEMPLATE(FloatToStrCorpus, NativeExtended);
BENCHMARK_TEMPLATE(WholeCalculation, NativeExtended);
#endif
// Registered in every build, so the software backend is measured even where it is not the
// program's.
BENCHMARK_TEMPLATE(StrToFloatCorpus, SoftExtended);
BENCHMARK_TEMPLATE(FloatToStrCorpus, SoftExtended);
BENCHMARK_TEMPLATE(WholeCalculation, SoftExtended);

void FiveStrtoldOneSnprintf(benchmark::State& state)
{
    char buffer[64];
    for (auto _ : state) {
        // Adding the values makes the printed number, 463.5, depend on all five conversions. The
        // formula itself is left out, so this baseline is conversion work plus four or five cheap
        // additions.
        long double sum = 0;
        for (const char* text : {"100", "51", "300", "12", "0.5"}) {
            sum += std::strtold(text, nullptr);
        }
        std::snprintf(buffer, sizeof buffer, "%.15Lg", sum);
        benchmark::DoNotOptimize(buffer);
    }
}
BENCHMARK(FiveStrtoldOneSnprintf);

// Keeps each benchmark's CPU time per iteration for the ratios.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            // Skips aggregates such as the mean or median that repetitions add. With repetitions,
            // the last one's time replaces the earlier ones.
            if (run.run_type == Run::RT_Iteration) {
                // The time is per iteration but in the benchmark's own time unit; ratios hold
                // because no benchmark here sets a different one.
                cpuTime_[run.run_name.function_name] = run.GetAdjustedCPUTime();
            }
        }
        // The base class still prints the usual console table.
        ConsoleReporter::ReportRuns(runs);
    }

    // How many times faster `fast` ran than `slow`: at least `goal` is the aim.
    void PrintSpeedup(const std::string& what, const std::string& fast, const std::string& slow, double goal) const
    {
        // The slower time is the numerator: 60 ns against 20 ns gives 3x.
        if (const std::optional<double> ratio = TimeRatio(slow, fast)) {
            std::cout << what << ": " << *ratio << "x (goal at least " << goal << "x) "
                      << (*ratio >= goal ? "met" : "NOT met") << '\n';
        }
    }

    // How many times the time of `baseline` `subject` took: at most `goal`.
    void PrintCost(const std::string& what, const std::string& subject, const std::string& baseline, double goal) const
    {
        // The operands are the other way round from PrintSpeedup, so here a smaller ratio is
        // better.
        if (const std::optional<double> ratio = TimeRatio(subject, baseline)) {
            std::cout << what << ": " << *ratio << "x (goal at most " << goal << "x) "
                      << (*ratio <= goal ? "met" : "NOT met") << '\n';
        }
    }

private:
    std::optional<double> TimeRatio(const std::string& numerator, const std::string& denominator) const
    {
        const auto n = cpuTime_.find(numerator);
        const auto d = cpuTime_.find(denominator);
        // A benchmark that a command-line filter left out, or that this build does not register,
        // has no entry; the callers then print no line for that ratio.
        if (n == cpuTime_.end() || d == cpuTime_.end()) {
            return std::nullopt;
        }
        return n->second / d->second;
    }

    // Keyed by function name with its template argument, as in "StrToFloatCorpus<SoftExtended>";
    // the names main passes must match exactly, or the ratio silently disappears.
    std::map<std::string, double> cpuTime_;
};

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    // Must come before the Print calls, as this run is what fills the reporter's times.
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    std::cout << '\n';
#if VINTREL_HAVE_NATIVE_EXTENDED
    // The suffix picks the backend the program itself uses, so the first three goals apply to that
    // one.
    const std::string program = "<NativeExtended>";
#else
    const std::string program = "<SoftExtended>";
#endif
    reporter.PrintSpeedup("StrToFloat throughput vs strtold", "StrToFloatCorpus" + program, "StrtoldCorpus", 2);
    reporter.PrintSpeedup("FloatToStr throughput vs snprintf", "FloatToStrCorpus" + program, "SnprintfCorpus", 3);
    reporter.PrintSpeedup("whole calculation vs five strtold and one snprintf", "WholeCalculation" + program,
                          "FiveStrtoldOneSnprintf", 1);
    // Without the native backend its time is absent, and this prints nothing.
    reporter.PrintCost("whole calculation, software backend vs the x87 unit", "WholeCalculation<SoftExtended>",
                       "WholeCalculation<NativeExtended>", 3);
    // A missed goal shows only in the printed text, not in the exit code.
    return 0;
}
