# Building for the browser with Debian's emscripten: its own toolchain file, with the programs built here
# run under node, as the suites are (Node 20 would otherwise offer a fetch() that the runtime then tries).
set(CMAKE_CROSSCOMPILING_EMULATOR "node;--no-experimental-fetch" CACHE STRING "How programs built here are run")
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)
# C++ exceptions are off by default in emscripten, and the dispatch boundary catches what leaves an action.
# WebAssembly's own exception handling (in every browser since 2022) rather than emscripten's JavaScript
# one, which sends each call that may throw out to JavaScript and back in. Optimised across files at the
# link: every byte of the program is read and compiled at the page's start, and the whole-program pass
# leaves fewer of them (docs/benchmarks.md).
set(CMAKE_CXX_FLAGS_INIT "-fwasm-exceptions -flto")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-fwasm-exceptions -flto")
