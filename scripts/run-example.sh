#!/usr/bin/env bash
# Builds the library and the auto-registered example module, then runs it so
# that each test case shows as it runs, followed by a short report.
# JOBS=n builds with n jobs instead of one per core.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build/example}
jobs=${JOBS:-$(nproc)}
module=example_auto_first_steps

shown_build=${build#"$PWD"/}
echo "Building the library and $module in $shown_build ($jobs jobs)..."
mkdir -p "$build"
# The build's own lines go to a file, shown only when it fails.
if ! { cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DRAVIX_BUILD_TESTS=OFF &&
    cmake --build "$build" --target "$module" -j "$jobs"; } >"$build/build.log" 2>&1; then
    cat "$build/build.log"
    exit 1
fi

arguments=(--log_level=test_suite --report_level=short)
echo "\$ $shown_build/examples/$module ${arguments[*]}"
status=0
"$build/examples/$module" "${arguments[@]}" || status=$?
echo "$module exited with $status"
exit "$status"
