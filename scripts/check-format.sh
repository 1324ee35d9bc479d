#!/usr/bin/env bash
# Checks, without rewriting anything, that every C++ file of the project is
# formatted as the checked-in .clang-format says, under clang-format 14:
# another version formats differently. Lists each file that differs and
# fails; skips with a visible line when clang-format 14 cannot be had.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
wanted_major=14

is_wanted_version() {
    "$1" --version 2>/dev/null | grep -q "clang-format version $wanted_major\."
}

find_clang_format() {
    local candidate
    for candidate in "clang-format-$wanted_major" clang-format; do
        if command -v "$candidate" >/dev/null && is_wanted_version "$candidate"; then
            command -v "$candidate"
            return 0
        fi
    done
    return 1
}

if ! clang_format=$(find_clang_format); then
    if [ "$(id -u)" = 0 ] && command -v apt-get >/dev/null; then
        echo "check-format: installing clang-format-$wanted_major"
        # A new machine's package lists may be stale: refresh them once if needed.
        DEBIAN_FRONTEND=noninteractive apt-get install -y "clang-format-$wanted_major" >/dev/null 2>&1 ||
            { apt-get update >/dev/null 2>&1 &&
                DEBIAN_FRONTEND=noninteractive apt-get install -y "clang-format-$wanted_major" \
                    >/dev/null 2>&1; } ||
            true
    fi
    if ! clang_format=$(find_clang_format); then
        echo "SKIPPED: format check, clang-format $wanted_major is not installed and cannot be installed here"
        exit 0
    fi
fi

echo "check-format: $("$clang_format" --version) ($clang_format)"
files=()
while IFS= read -r -d '' file; do
    files+=("$file")
done < <(cd "$root" && find include libs tests examples bench fuzz -type f \
    \( -name '*.cpp' -o -name '*.hpp' -o -name '*.ipp' -o -name '*.h' -o -name '*.cc' \) \
    -print0 | sort -z)

# One run over every file; the style comes from the .clang-format above each
# file, as when editing. A file that differs gets one line of diagnostic.
status=0
report=$(cd "$root" && "$clang_format" --style=file --dry-run -Werror --ferror-limit=1 \
    "${files[@]}" 2>&1) || status=$?
unformatted=$(sed -n 's/^\([^:]*\):[0-9]*:[0-9]*: error: .*\[-Wclang-format-violations\]$/\1/p' \
    <<<"$report" | sort -u)

if [ -n "$unformatted" ]; then
    echo "$unformatted"
    echo "check-format: $(wc -l <<<"$unformatted") of ${#files[@]} files differ from .clang-format" \
        "(fix one with: $clang_format -i FILE)"
    exit 1
fi
if [ "$status" != 0 ]; then
    # Not a difference of format: clang-format itself failed.
    echo "$report"
    echo "check-format: $clang_format failed"
    exit 1
fi
echo "check-format: all ${#files[@]} files are formatted"
