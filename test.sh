#!/bin/sh
# Installs what is missing, builds, and runs every test: unit, integration, GUI (Qt offscreen)
# and browser tests in the normal build, then the unit tests under ASan and UBSan, then each fuzz
# target briefly over its corpus.
set -eu
cd "$(dirname "$0")"

./scripts/install-deps.sh

jobs=$(nproc 2>/dev/null || echo 2)

cmake --preset default
cmake --build --preset default -j "$jobs"
ctest --preset default -j "$jobs"

cmake --preset asan
cmake --build --preset asan -j "$jobs"
ctest --preset asan -j "$jobs"

if [ -x scripts/run-fuzzers.sh ]; then
    ./scripts/run-fuzzers.sh
fi
echo "All tests passed."
