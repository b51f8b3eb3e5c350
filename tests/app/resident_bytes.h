#pragma once

#include <cstdio>
#include <unistd.h>

namespace vintrel::testing {

// The process's resident size in bytes, as the system counts it.
inline long ResidentBytes()
{
    long pages = 0, resident = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) {
            resident = 0;
        }
        std::fclose(statm);
    }
    return resident * sysconf(_SC_PAGESIZE);
}

}  // namespace vintrel::testing
