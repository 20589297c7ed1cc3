#!/bin/sh
# Installs what is missing, builds Pavonet and runs its main job: generates the example project's
# menu with pavonet-cli and opens the editor on the example project when there is a display.
set -eu
cd "$(dirname "$0")"

./scripts/install-deps.sh

jobs=$(nproc 2>/dev/null || echo 2)
cmake --preset default
cmake --build --preset default -j "$jobs"

echo "Built into build/bin:"
ls build/bin

# A fresh folder each time, so that no sub-menu file of an earlier run is left among the new ones.
site=build/example-site
rm -rf "$site"
mkdir -p "$site"
# pavonet-cli prints every file it wrote, the main file first.
files=$(build/bin/pavonet-cli generate examples/site.pvb --output "$site/menu.htm")
main=$(printf '%s\n' "$files" | head -n 1)
echo "Generated the example menu into $site. Main file: $main"

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "No display (neither DISPLAY nor WAYLAND_DISPLAY is set): not opening the editor."
    echo "On a desktop, open it with: build/bin/pavonet examples/site.pvb"
    exit 0
fi
if [ ! -x build/bin/pavonet ]; then
    echo "The editor (build/bin/pavonet) has not been built, so it cannot be opened."
    exit 0
fi
exec build/bin/pavonet examples/site.pvb
