// Writes COUNT designs for the batch benchmark, one "f,Ae,Bs,U,D" line each,
// drawn from values a designer would type, the same every run.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// Advances a 64-bit linear congruential generator, wrapping on overflow, and picks from its upper
// bits, because the low bits of such a generator repeat with short periods.
template <std::size_t N>
const char* Pick(const char* const (&choices)[N], std::uint64_t& state)
{
    state = state * 6364136223846793005u + 1442695040888963407u;
    return choices[(state >> 33) % N];
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fputs("usage: make_designs COUNT\n", stderr);
        return 2;
    }
    // Text that is not a number gives 0, and so no output.
    const long long count = std::atoll(argv[1]);
    static const char* const kFrequencies[] = {"20", "47.5", "100", "150", "200", "250", "333.3", "500"};
    static const char* const kAreas[] = {"12.5", "19.6", "25", "31", "40", "51", "64.5", "80", "125"};
    static const char* const kFluxes[] = {"100", "150", "200", "250", "300", "350", "400"};
    static const char* const kVoltages[] = {"5", "9", "12", "15", "18", "24", "48"};
    static const char* const kDuties[] = {"0.1", "0.25", "0.33", "0.4", "0.45", "0.5"};
    // The fixed seed is what makes every run write the same designs.
    std::uint64_t state = 1;
    std::string line;
    for (long long i = 0; i < count; ++i) {
        line.clear();
        // A braced list is evaluated left to right, so the draws happen in column order on any
        // compiler.
        for (const char* value : {Pick(kFrequencies, state), Pick(kAreas, state), Pick(kFluxes, state),
                                  Pick(kVoltages, state), Pick(kDuties, state)}) {
            line += value;
            line += ',';
        }
        // Replaces the comma after the last value: "20,12.5,100,5,0.1," ends in a newline instead.
        line.back() = '\n';
        std::fwrite(line.data(), 1, line.size(), stdout);
    }
    return 0;
}
