// Throughput of the number conversions and of one whole calculation, against
// the C library doing the same work, and the ratios the core is held to.
#include <benchmark/benchmark.h>

#include <array>
#include <cfloat>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <map>
#include <string>

#include "calc/float_to_str.h"
#include "calc/parameter_table.h"
#include "calc/str_to_float.h"
#include "calc/turn_count.h"

namespace {

using namespace vintrel;

// Defaults, values typed by hand, long digit strings and large exponents.
const std::array<const char*, 20> kTexts = {
    "100", "51", "300", "12", "0.5",
    "1.5", "0.25", "47.5", "2.2e-3", "-12", "0.75", "220", "1e-300",
    "3.14159265358979323846", "123456789012345678901234567890", "0.000000000000000000000000001234",
    "1e300", "2.5e-250", "1e4000", "9.99E-300",
};

const std::array<double, 16> kValues = {
    3.9215686274509807, 4.0, 14.999999999999998, 261.43790849673206, 0.0, -3.9215686274509807,
    5.882352941176471, 3.92156862745098e302, 2.0000000000000003e-308, 1.0 / 3, 12345678901234.25,
    999999999999999.5, 1e20, 1.5e-7, DBL_MAX, 4.9406564584124654e-324,
};

void StrToFloatCorpus(benchmark::State& state)
{
    for (auto _ : state) {
        for (const char* text : kTexts) {
            benchmark::DoNotOptimize(StrToFloat(text));
        }
    }
    state.SetItemsProcessed(state.iterations() * kTexts.size());
}
BENCHMARK(StrToFloatCorpus);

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

void FloatToStrCorpus(benchmark::State& state)
{
    for (auto _ : state) {
        for (const double value : kValues) {
            benchmark::DoNotOptimize(FloatToStr(value));
        }
    }
    state.SetItemsProcessed(state.iterations() * kValues.size());
}
BENCHMARK(FloatToStrCorpus);

void SnprintfCorpus(benchmark::State& state)
{
    char buffer[64];
    for (auto _ : state) {
        for (const double value : kValues) {
            std::snprintf(buffer, sizeof buffer, "%.15Lg", static_cast<long double>(value));
            benchmark::DoNotOptimize(buffer);
        }
    }
    state.SetItemsProcessed(state.iterations() * kValues.size());
}
BENCHMARK(SnprintfCorpus);

void WholeCalculation(benchmark::State& state)
{
    ParameterTable table;
    for (auto _ : state) {
        CalculateTurnCount(table);
        benchmark::DoNotOptimize(table);
    }
}
BENCHMARK(WholeCalculation);

void FiveStrtoldOneSnprintf(benchmark::State& state)
{
    char buffer[64];
    for (auto _ : state) {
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
            if (run.run_type == Run::RT_Iteration) {
                cpuTime_[run.run_name.function_name] = run.GetAdjustedCPUTime();
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void PrintRatio(const char* what, const std::string& ours, const std::string& theirs,
                    double goal) const
    {
        const auto o = cpuTime_.find(ours);
        const auto t = cpuTime_.find(theirs);
        if (o == cpuTime_.end() || t == cpuTime_.end()) {
            return;
        }
        const double ratio = t->second / o->second;
        std::cout << what << ": " << ratio << "x (goal " << goal << "x) "
                  << (ratio >= goal ? "met" : "NOT met") << '\n';
    }

private:
    std::map<std::string, double> cpuTime_;
};

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    std::cout << '\n';
    reporter.PrintRatio("StrToFloat throughput vs strtold", "StrToFloatCorpus", "StrtoldCorpus", 2);
    reporter.PrintRatio("FloatToStr throughput vs snprintf", "FloatToStrCorpus", "SnprintfCorpus", 3);
    reporter.PrintRatio("whole calculation vs five strtold and one snprintf", "WholeCalculation",
                        "FiveStrtoldOneSnprintf", 1);
    return 0;
}
