/*
 * Looks for one field in the kernel's status text by the first word of each line.
 */
#include "bench/soak/resident_memory.h"

#include <fstream>
#include <string>

long ResidentKibibytes() {
    std::ifstream status("/proc/self/status");
    std::string field;
    while (status >> field) {
        if (field == "VmRSS:") {
            long kibibytes = -1;
            status >> kibibytes;
            return kibibytes;
        }
        // Drops the rest of the line.
        status.ignore(1 << 12, '\n');
    }
    return -1;
}
