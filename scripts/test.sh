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
# The sanitizer runtime guesses the bounds of a dynamic-TLS block (a thread_local of a library opened
# at run time, such as the GL driver's compiler) from a header that this C library no longer writes;
# a block that happens to start 16 bytes past a page boundary gets garbage bounds, and the leak
# checker faults at exit scanning them. Its tracking of those blocks is therefore off. The cost:
# dynamic-TLS blocks are not scanned as roots, so an object held only by such a thread_local would be
# reported as a leak (blocks the loader allocated are still counted as reachable); no leak is hidden.
export ASAN_OPTIONS="intercept_tls_get_addr=0"
export LSAN_OPTIONS="suppressions=$PWD/tools/lsan.supp:print_suppressions=0"
xvfb-run -a -s "-screen 0 1920x1080x24 -noreset" ctest --test-dir build --output-on-failure -j "$jobs"
xvfb-run -a -s "-screen 0 1920x1080x24 -noreset" ctest --test-dir build-asan --output-on-failure -j "$jobs"
