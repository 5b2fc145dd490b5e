#include "MemorySample.h"

#include <cstddef>
#include <cstdio>
#include <malloc.h>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#define PELLORA_SOAK_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PELLORA_SOAK_ASAN 1
#endif
#endif

#ifdef PELLORA_SOAK_ASAN
// The sanitizer runtime's own count; declared here because gcc ships no header for it.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace pellora::soak {
namespace {

constexpr double kBytesPerMiB = 1024.0 * 1024.0;

double residentMiB() {
    long pages = 0, resident = 0;
    FILE* statm = std::fopen("/proc/self/statm", "r");
    if (statm) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) {
            resident = 0;
        }
        std::fclose(statm);
    }
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) /
           kBytesPerMiB;
}

double heapInUseMiB() {
#ifdef PELLORA_SOAK_ASAN
    // The bytes the program has allocated and not yet freed; the quarantine is not counted.
    return static_cast<double>(__sanitizer_get_current_allocated_bytes()) / kBytesPerMiB;
#else
    return static_cast<double>(mallinfo2().uordblks) / kBytesPerMiB;
#endif
}

} // namespace

MemorySample sampleMemory() {
    return {residentMiB(), heapInUseMiB()};
}

const char* heapSource() {
#ifdef PELLORA_SOAK_ASAN
    return "sanitizer";
#else
    return "malloc";
#endif
}

} // namespace pellora::soak
