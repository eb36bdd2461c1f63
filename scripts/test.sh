#!/usr/bin/env bash
# Builds everything (application, tests, benchmarks) and runs the whole test suite twice:
# once optimised, once under AddressSanitizer + UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh

jobs=$(nproc)
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$jobs"
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVELLOCREST_SANITIZE=ON -DVELLOCREST_BENCH=OFF >/dev/null
cmake --build build-asan -j "$jobs"

# GUI tests need a display; a private virtual one keeps them headless.
# The leak checker faults at exit in a window test while walking blocks the dynamic loader allocated
# (thread-local storage of libraries opened at run time); those blocks are not scanned as roots.
export LSAN_OPTIONS="suppressions=$PWD/tools/lsan.supp:print_suppressions=0:use_ld_allocations=0"
# The software renderer draws on the calling thread and keeps no shader cache: the same pixels,
# without a pool of rasteriser and cache-writer threads in every window test, the tests in which the
# leak checker's walk of the threads at exit faulted now and then.
export LP_NUM_THREADS=0 MESA_SHADER_CACHE_DISABLE=true
xvfb-run -a -s "-screen 0 1920x1080x24 -noreset" ctest --test-dir build --output-on-failure -j "$jobs"
xvfb-run -a -s "-screen 0 1920x1080x24 -noreset" ctest --test-dir build-asan --output-on-failure -j "$jobs"
