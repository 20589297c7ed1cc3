#!/bin/sh
# Installs what is missing, builds, and runs every test: unit, integration, GUI (Qt offscreen)
# and browser tests in the normal build, then the tests of the sanitizer build under ASan and
# UBSan, then each fuzz target briefly over its corpus while the tests of the threaded parts run
# under ThreadSanitizer beside them. At the end it lists every test that was
# skipped (it could not make its check on this machine) with the reason the test gave.
set -eu
cd "$(dirname "$0")"

./scripts/install-deps.sh

jobs=$(nproc 2>/dev/null || echo 2)
# What each ctest run printed, for the list of skipped tests at the end.
summaries=$(mktemp -d "${TMPDIR:-/tmp}/pavonet-test-XXXXXX")
trap 'rm -rf "$summaries"' EXIT INT TERM

# run_tests PRESET BUILD_FOLDER: runs the preset's tests and keeps what ctest printed; a failed
# test ends the script with ctest's exit code.
run_tests() {
    {
        status=0
        ctest --preset "$1" -j "$jobs" || status=$?
        echo "$status" >"$summaries/$1.status"
    } 2>&1 | tee "$summaries/$1.log"
    echo "$2" >"$summaries/$1.folder"
    status=$(cat "$summaries/$1.status")
    if [ "$status" -ne 0 ]; then
        exit "$status"
    fi
}

# list_skipped PRESET: the tests ctest reported as skipped, each with the reasons from its output
# in Testing/Temporary/LastTest.log: GoogleTest's "Skipped" message per test case, or the line
# "SKIPPED: reason" of the other tests.
list_skipped() {
    folder=$(cat "$summaries/$1.folder")
    sed -n 's/^[[:space:]]*[0-9][0-9]* - \(.*\) (Skipped)$/\1/p' "$summaries/$1.log" | while read -r name; do
        echo "  $1: $name"
        awk -v name="$name" '
            $0 ~ /^[0-9]+\/[0-9]+ Testing: / { inside = (substr($0, index($0, ": ") + 2) == name) }
            !inside { next }
            /^<end of output>$/ { inside = 0; next }
            /^\[ RUN      \] / { testCase = $4; reason = ""; collecting = 0; next }
            /: Skipped$/ { collecting = 1; next }
            collecting && /^\[  SKIPPED \] / {
                print "      " testCase ": " reason
                collecting = 0
                next
            }
            collecting { reason = reason == "" ? $0 : reason " " $0; next }
            /^SKIPPED: / { print "      " substr($0, 10) }
        ' "$folder/Testing/Temporary/LastTest.log"
    done
}

cmake --preset default
cmake --build --preset default -j "$jobs"
run_tests default build

cmake --preset asan
cmake --build --preset asan -j "$jobs"
run_tests asan build-asan

if [ ! -x scripts/run-fuzzers.sh ]; then
    echo "scripts/run-fuzzers.sh is missing or not executable: the fuzz targets cannot run" >&2
    exit 1
fi
# The threaded parts' tests under ThreadSanitizer (only their targets are built) run beside the
# fuzz targets, which keep one processor busy each in turn; their output is shown when both end.
(
    cmake --preset tsan >/dev/null
    cmake --build --preset tsan -j "$jobs"
    run_tests tsan build-tsan
) >"$summaries/tsan.out" 2>&1 &
tsan=$!
fuzz_status=0
./scripts/run-fuzzers.sh || fuzz_status=$?
tsan_status=0
wait "$tsan" || tsan_status=$?
cat "$summaries/tsan.out"
if [ "$fuzz_status" -ne 0 ]; then
    exit "$fuzz_status"
fi
if [ "$tsan_status" -ne 0 ]; then
    exit "$tsan_status"
fi

skipped=$(for preset in default asan tsan; do list_skipped "$preset"; done)
if [ -n "$skipped" ]; then
    echo "Skipped tests (they could not make their check on this machine):"
    echo "$skipped"
else
    echo "No test was skipped."
fi
echo "All tests passed."
