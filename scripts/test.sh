#!/usr/bin/env bash
# Checks the formatting, builds everything and runs every test: a Release
# build with warnings as errors, a build under AddressSanitizer and
# UndefinedBehaviorSanitizer, the library and its thread cases under
# ThreadSanitizer, outside projects built against the installed library, a
# parent project that adds the source tree (add_subdirectory and
# FetchContent), a static build, and the header-only single-file module.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=${BUILD_DIR:-$root/build}
# One build job per core, unless JOBS asks for fewer.
jobs=${JOBS:-$(nproc)}

step() { printf '\n=== %s\n' "$*"; }

# Tools the tests need beyond the compiler: xmllint validates JUnit files
# against the project's schema, ninja drives the multi-config build, and
# junitparser (for the system's Python) reads JUnit files as CI scripts do.
missing=()
command -v xmllint >/dev/null || missing+=(libxml2-utils)
command -v ninja >/dev/null || missing+=(ninja-build)
/usr/bin/python3 -c 'import junitparser' 2>/dev/null || missing+=(python3-junitparser)
if [ ${#missing[@]} -gt 0 ]; then
  step "Installing ${missing[*]}"
  apt-get update >/dev/null && apt-get install -y "${missing[@]}" >/dev/null
fi

step "Formatting: every C++ file as .clang-format says"
"$root/scripts/check-format.sh"

step "Release build and tests"
cmake -S "$root" -B "$out/release" -DCMAKE_BUILD_TYPE=Release -DRAVIX_WERROR=ON \
  -DRAVIX_BUILD_BENCH=ON -DCMAKE_INSTALL_PREFIX="$out/install" >/dev/null
cmake --build "$out/release" -j "$jobs"
ctest --test-dir "$out/release" -j "$jobs" --output-on-failure

step "JUnit file read by junitparser"
/usr/bin/python3 "$root/tests/junit/read_with_junitparser.py" \
  --exe "$out/release/tests/e2e/e2e_junit_results"

step "AddressSanitizer and UndefinedBehaviorSanitizer build and tests"
cmake -S "$root" -B "$out/sanitize" -DCMAKE_BUILD_TYPE=Debug -DRAVIX_WERROR=ON \
  -DRAVIX_SANITIZE=address,undefined >/dev/null
cmake --build "$out/sanitize" -j "$jobs"
ctest --test-dir "$out/sanitize" -j "$jobs" --output-on-failure

step "ThreadSanitizer build of the library, its thread cases and unit tests"
# Only what starts threads: a race TSan finds fails its test (exit code 66).
cmake -S "$root" -B "$out/tsan" -DCMAKE_BUILD_TYPE=Debug -DRAVIX_WERROR=ON \
  -DRAVIX_SANITIZE=thread >/dev/null
cmake --build "$out/tsan" -j "$jobs" --target unit_tests e2e_threads
TSAN_OPTIONS="halt_on_error=1 ${TSAN_OPTIONS:-}" ctest --test-dir "$out/tsan" -j "$jobs" \
  --output-on-failure -R '^(e2e\.threads_|fast_pass_counts\.|execution_monitor_threads\.)'

step "Fuzz targets, a short smoke run of each"
FUZZ_DIR="$out/fuzz" "$root/scripts/fuzz.sh" 5

step "Installed package used from an outside project"
rm -rf "$out/install"
cmake --install "$out/release" >/dev/null
"$root/tests/install/check_install.sh" "$out/install" "$out/consumer"
"$root/tests/discovery/check_discovery.sh" "$out/install" "$out/discovery"

step "Parent project that adds the source tree: add_subdirectory, then FetchContent"
"$root/tests/subproject/check_subproject.sh" "$root" "$out/subproject"

step "Static library, configured and installed without GoogleTest or Python"
cmake -S "$root" -B "$out/static" -DCMAKE_BUILD_TYPE=Release -DRAVIX_WERROR=ON \
  -DBUILD_SHARED_LIBS=OFF -DRAVIX_BUILD_TESTS=OFF -DRAVIX_BUILD_EXAMPLES=OFF \
  -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_DISABLE_FIND_PACKAGE_Python3=ON \
  -DCMAKE_INSTALL_PREFIX="$out/static-install" --no-warn-unused-cli >/dev/null
cmake --build "$out/static" -j "$jobs"
rm -rf "$out/static-install"
cmake --install "$out/static" >/dev/null
if find "$out/static-install" -name 'libravix_test.so*' | grep -q .; then
  echo "the static build installed a shared library"; exit 1
fi
"$root/tests/install/check_install.sh" "$out/static-install" "$out/static-consumer"

step "Header-only single-file module built with one compiler command"
c++ -std=c++17 -Wall -Wextra -Wpedantic -Werror -I"$out/install/include" \
  -o "$out/single_file" "$root/examples/single_file.cpp"
"$out/single_file" --list_content=yes | grep -qx "text/lengths"
"$out/single_file"

step "All tests passed"
