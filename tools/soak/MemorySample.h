#pragma once

// What the soak samples of the process's memory: the resident size the system sees, and the heap
// the program itself holds. Under the address sanitizer the two part ways, because the sanitizer
// keeps freed blocks in its quarantine (resident, but not the program's), so the heap figure shows
// what the game holds whatever the build.
namespace pellora::soak {

struct MemorySample {
    double residentMiB = 0.0;
    double heapInUseMiB = 0.0;
};

MemorySample sampleMemory();

// Which allocator the heap figure comes from: "sanitizer" or "malloc".
const char* heapSource();

} // namespace pellora::soak
