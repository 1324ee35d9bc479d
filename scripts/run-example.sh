#!/usr/bin/env bash
# Builds the library and the first example test module, then runs it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build/example}
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DRAVIX_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" --target example_first_steps -j "$(nproc)"
"$build/examples/example_first_steps"
