# Cross-compiling for the browser with Debian's emscripten. The libraries built for it (zlib,
# tinyxml2, GoogleTest, the RapidJSON headers) live in a prefix of their own, not in emscripten's
# sysroot, so the system include folder never comes before libc++'s.
# tools/web/build-deps.sh fills the prefix; PELLORA_WEB_PREFIX in the environment overrides it.
if(DEFINED ENV{PELLORA_WEB_PREFIX})
    set(PELLORA_WEB_PREFIX "$ENV{PELLORA_WEB_PREFIX}")
else()
    get_filename_component(PELLORA_WEB_PREFIX "${CMAKE_CURRENT_LIST_DIR}/../build/web-deps/prefix"
                           ABSOLUTE)
endif()

# Node 20 cannot load a .wasm beside the .js through its fetch: tests and tools run without it.
find_program(PELLORA_NODE NAMES node nodejs REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR "${PELLORA_NODE};--no-experimental-fetch"
    CACHE STRING "How the host runs a program built for the browser")

include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)
list(APPEND CMAKE_FIND_ROOT_PATH "${PELLORA_WEB_PREFIX}")

# Programs of the build run under node (the headless player, the test suites) and read and write
# the host's files directly; the memory grows as the game needs it. The page's program sets its
# own file system instead (app/web).
set(CMAKE_EXE_LINKER_FLAGS_INIT "-sALLOW_MEMORY_GROWTH=1 -sNODERAWFS=1 -sEXIT_RUNTIME=1")
