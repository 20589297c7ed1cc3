#!/bin/sh
# Installs what is missing, builds Pavonet and runs its main job.
set -eu
cd "$(dirname "$0")"

./scripts/install-deps.sh

jobs=$(nproc 2>/dev/null || echo 2)
cmake --preset default
cmake --build --preset default -j "$jobs"

echo "Built into build/bin:"
ls build/bin
