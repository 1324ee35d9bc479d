#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ and runs each for a bounded time:
#   scripts/fuzz.sh [seconds per target] [target...]
# The runtime comes from Debian's libclang-rt-14-dev, installed here when
# missing and the script runs as root; without it the run is skipped.
# Prints the executions of every target; a finding leaves its input in
# $FUZZ_DIR/findings and makes the script fail.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(parameters pattern_match print_escaped)
out=${FUZZ_DIR:-${BUILD_DIR:-$root/build}/fuzz}
jobs=${JOBS:-4}
cxx=${FUZZ_CXX:-clang++-14}
command -v "$cxx" >/dev/null || cxx=clang++

runtime_present() {
    local probe
    probe=$(mktemp -d)
    echo 'extern "C" int LLVMFuzzerTestOneInput(const unsigned char*, unsigned long) { return 0; }' \
        >"$probe/probe.cpp"
    "$cxx" -fsanitize=fuzzer "$probe/probe.cpp" -o "$probe/probe" >/dev/null 2>&1
    local rc=$?
    rm -rf "$probe"
    return $rc
}

if ! command -v "$cxx" >/dev/null; then
    echo "fuzz: skipped, no clang++ to build the targets with"
    exit 0
fi
if ! runtime_present; then
    if [ "$(id -u)" = 0 ] && command -v apt-get >/dev/null; then
        echo "fuzz: installing libclang-rt-14-dev for the libFuzzer runtime"
        # A new machine's package lists may be stale: refresh them once if needed.
        DEBIAN_FRONTEND=noninteractive apt-get install -y libclang-rt-14-dev >/dev/null 2>&1 ||
            { apt-get update >/dev/null 2>&1 &&
                DEBIAN_FRONTEND=noninteractive apt-get install -y libclang-rt-14-dev >/dev/null; } ||
            true
    fi
    if ! runtime_present; then
        echo "fuzz: skipped, the libFuzzer runtime (libclang-rt-14-dev) is not installed" \
            "and cannot be installed here"
        exit 0
    fi
fi

mkdir -p "$out/obj" "$out/findings"
version=$(sed -n 's/^project(RavixTest VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")
IFS=. read -r major minor patch <<<"$version"
flags=(-DRAVIX_TEST_VERSION_MAJOR="$major" -DRAVIX_TEST_VERSION_MINOR="$minor"
       -DRAVIX_TEST_VERSION_PATCH="$patch" -std=c++17 -g -O1 -I"$root/include" -fno-omit-frame-pointer
       -fsanitize=address,undefined -fno-sanitize-recover=all
       "-fmacro-prefix-map=$root/=")

# The library's implementation files, compiled once with coverage for the
# fuzzer; the entry point is left out, libFuzzer brings its own.
objects=()
for impl in "$root"/include/ravix/test/impl/*.ipp; do
    name=$(basename "$impl" .ipp)
    [ "$name" = unit_test_main ] || objects+=("$out/obj/$name.o")
done
for object in "${objects[@]}"; do
    impl="$root/include/ravix/test/impl/$(basename "$object" .o).ipp"
    # Headers change too: rebuild everything when any of them is newer.
    if [ -n "$(find "$root/include" -newer "$object" -print -quit 2>/dev/null)" ] ||
        [ ! -e "$object" ]; then
        printf '%s\0' "$impl"
    fi
done | xargs -0 -r -P "$jobs" -I{} sh -c \
    '"$0" "$@" -fsanitize=fuzzer-no-link -x c++ -c "{}" -o "'"$out"'/obj/$(basename "{}" .ipp).o"' \
    "$cxx" "${flags[@]}"
"$cxx" "${flags[@]}" -fsanitize=fuzzer-no-link -c "$root/fuzz/fuzz_module_stub.cpp" \
    -o "$out/obj/fuzz_module_stub.o"
objects+=("$out/obj/fuzz_module_stub.o")

status=0
for target in "${targets[@]}"; do
    exe="$out/fuzz_$target"
    "$cxx" "${flags[@]}" -fsanitize=fuzzer "$root/fuzz/fuzz_$target.cpp" "${objects[@]}" -o "$exe"
    corpus="$out/corpus/$target"
    mkdir -p "$corpus"
    # The committed seeds first, so every run starts from known cases.
    seeds=()
    [ -d "$root/fuzz/seeds/$target" ] && seeds=("$root/fuzz/seeds/$target")
    log="$out/fuzz_$target.log"
    if (cd "$out/findings" && "$exe" -max_total_time="$seconds" -max_len=4096 -timeout=10 \
            -rss_limit_mb=2048 -print_final_stats=1 \
            -artifact_prefix="$out/findings/${target}-" "$corpus" "${seeds[@]}" >"$log" 2>&1); then
        result="no finding"
    else
        result="FINDING (see $log and $out/findings)"
        status=1
    fi
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
    printf 'fuzz %-14s %s s, %s executions, %s\n' "$target" "$seconds" "${runs:-?}" "$result"
done
exit $status
