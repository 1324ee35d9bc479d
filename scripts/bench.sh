#!/usr/bin/env bash
# Measures every workload of the performance table for Ravix.Test beside the
# same workload written for GoogleTest, in one run: callgrind instructions per
# unit, wall-time ratios, system calls, peak memory and compile times (these
# also beside Catch2 and doctest, installed from the distribution's packages
# when run as root; RAVIX_BENCH_PEERS=no leaves them out). Exits 1 when a
# target is not met. Takes about ten minutes:
#   scripts/bench.sh [build directory]   (default build/bench, built in Release)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build/bench}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for tool in valgrind strace /usr/bin/time; do
  command -v "$tool" >/dev/null || { echo "bench.sh needs $tool" >&2; exit 1; }
done

if [ "${RAVIX_BENCH_PEERS:-yes}" != no ] && [ "$(id -u)" = 0 ] && command -v apt-get >/dev/null &&
  { [ ! -e /usr/include/doctest/doctest.h ] || [ ! -e /usr/include/catch2/catch.hpp ]; }; then
  echo "Installing Catch2 and doctest from the distribution's packages, for comparison..."
  DEBIAN_FRONTEND=noninteractive apt-get install -y -q catch2 doctest-dev >/dev/null ||
    echo "  (not installed: their columns stay empty)"
fi

echo "Release build of the benchmarks in $build..."
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DRAVIX_BUILD_BENCH=ON \
  -DRAVIX_BUILD_TESTS=OFF -DRAVIX_BUILD_EXAMPLES=OFF >/dev/null
cmake --build "$build" -j "${JOBS:-$(nproc)}" --target bench_checks ravix_workload gtest_workload \
  >/dev/null

python3 "$root/scripts/bench_measure.py" "$root" "$build" "$work"
