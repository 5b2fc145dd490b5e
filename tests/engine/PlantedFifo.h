// Plants a FIFO at a path for the tests of what the game refuses to write through. The wasm
// build's tests run on node's file system, where mkfifo makes a regular file (node has no call
// for a FIFO): there the FIFO is made by the system's mkfifo, run by node.
#pragma once

#include <string>
#include <sys/stat.h>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace engine::testing {

// 0 when the FIFO is there, as mkfifo returns.
inline int plantFifo(const std::string& path) {
#ifdef __EMSCRIPTEN__
    return EM_ASM_INT(
        {
            try {
                require('child_process').execFileSync('mkfifo', [ '-m', '600', UTF8ToString($0) ]);
                return 0;
            } catch (e) {
                return -1;
            }
        },
        path.c_str());
#else
    return ::mkfifo(path.c_str(), 0600);
#endif
}

} // namespace engine::testing
