#!/bin/sh
# Builds the libFuzzer targets (the fuzz preset: clang, ASan and UBSan) and runs every target in
# build-fuzz/fuzz-bin for a short while over a copy of its seed corpus (fuzz/corpus/<target>/),
# all at the same time. Fails when any target finds a crash, a sanitizer report (undefined
# behaviour included: UBSan halts on its first) or a leak; the input that did it is kept in
# fuzz-artifacts/<target>/ of the build.
# FUZZ_SECONDS sets the time per target (default 30). FUZZ_BUILD_DIR runs the targets of a fuzz
# build made elsewhere instead of building the preset.
set -eu
cd "$(dirname "$0")/.."

seconds=${FUZZ_SECONDS:-30}

if [ -n "${FUZZ_BUILD_DIR:-}" ]; then
    build=$FUZZ_BUILD_DIR
else
    cmake --preset fuzz
    cmake --build --preset fuzz
    build=build-fuzz
fi

bin=$build/fuzz-bin
artifacts=$build/fuzz-artifacts
work=$(mktemp -d "${TMPDIR:-/tmp}/pavonet-fuzz-XXXXXX")
trap 'rm -rf "$work"' EXIT INT TERM

# Undefined behaviour is a finding like any other: the first report ends the target's run with a
# stack and a failure (the fuzz build compiles UBSan without recovery too). These come last, so
# that options of the caller's own cannot switch that off.
export UBSAN_OPTIONS="${UBSAN_OPTIONS:+$UBSAN_OPTIONS:}halt_on_error=1:abort_on_error=1:print_stacktrace=1"

targets=""
for target in "$bin"/*_fuzz; do
    [ -x "$target" ] || continue
    name=$(basename "$target")
    mkdir -p "$work/$name/corpus" "$artifacts/$name"
    if [ -d "fuzz/corpus/$name" ]; then
        cp -R "fuzz/corpus/$name/." "$work/$name/corpus/"
    fi
    # A target's dictionary (fuzz/dictionaries/<target>.dict) gives the fuzzer the tokens that
    # matter to its reader and that it would hardly find byte by byte.
    dictionary=""
    if [ -f "fuzz/dictionaries/$name.dict" ]; then
        dictionary="-dict=fuzz/dictionaries/$name.dict"
    fi
    # A fresh corpus copy per run: what the fuzzer adds never lands in the repository. Temporary
    # files of the targets go to the run's folder too, which goes when the run ends.
    TMPDIR="$work/$name" "$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
        -artifact_prefix="$artifacts/$name/" $dictionary "$work/$name/corpus" >"$work/$name/log" 2>&1 &
    echo $! >"$work/$name/pid"
    targets="$targets $name"
done

if [ -z "$targets" ]; then
    echo "No fuzz targets in $bin" >&2
    exit 1
fi

failed=""
for name in $targets; do
    if wait "$(cat "$work/$name/pid")"; then
        runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$work/$name/log")
        echo "fuzz $name: ${runs:-?} runs in ${seconds} s, no findings"
    else
        echo "fuzz $name FAILED; last lines of its log:" >&2
        tail -n 40 "$work/$name/log" >&2
        failed="$failed $name"
    fi
done

if [ -n "$failed" ]; then
    echo "Fuzz targets with findings:$failed (inputs in $artifacts/)" >&2
    exit 1
fi
