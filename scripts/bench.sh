#!/usr/bin/env bash
# Measures every workload of the performance table for Ravix.Test and for the
# same workload written with GoogleTest, side by side in one run: callgrind
# instructions per unit, wall-time ratios, system calls, compile times and
# peak memory. Takes a few minutes:
#   scripts/bench.sh [build directory]   (default build/bench, built in Release)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build/bench}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

echo "Release build of the benchmarks in $build..."
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DRAVIX_BUILD_BENCH=ON \
  -DRAVIX_BUILD_TESTS=OFF -DRAVIX_BUILD_EXAMPLES=OFF >/dev/null
cmake --build "$build" -j 4 --target bench_checks ravix_workload gtest_workload >/dev/null

for tool in valgrind strace /usr/bin/time; do
  command -v "$tool" >/dev/null || { echo "bench.sh needs $tool" >&2; exit 1; }
done

python3 "$root/scripts/bench_measure.py" "$root" "$build" "$work"
