#!/bin/sh
# Builds the Debian package of Pavonet: configures a build for the prefix /usr in its own folder
# (build-deb/, or the folder given as the argument), builds the programs, makes the package with
# CPack, shows what it holds and checks that it holds the programs and depends on Qt's run-time
# packages. The package lands in that folder (pavonet_<version>_<architecture>.deb).
set -eu
cd "$(dirname "$0")/.."

./scripts/install-deps.sh

jobs=$(nproc 2>/dev/null || echo 2)
build=${1:-build-deb}

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_INSTALL_PREFIX=/usr \
    -DPAVONET_BUILD_TESTS=OFF -DPAVONET_BUILD_BENCHMARKS=OFF
cmake --build "$build" -j "$jobs"
rm -f "$build"/pavonet_*.deb
(cd "$build" && cpack -G DEB)

package=$(ls "$build"/pavonet_*.deb)
dpkg-deb --info "$package"
dpkg-deb --contents "$package"

# The package must hold the three deliverables and declare Qt's run-time packages.
contents=$(dpkg-deb --contents "$package")
for file in ./usr/bin/pavonet ./usr/bin/pavonet-cli "/Harlowe Software/quorvin.so" \
    ./usr/share/applications/pavonet.desktop ./usr/share/mime/packages/pavonet.xml \
    ./usr/share/man/man1/pavonet-cli.1.gz ./usr/share/pavonet/templates/; do
    if ! printf '%s\n' "$contents" | grep -qF "$file"; then
        echo "The package lacks $file" >&2
        exit 1
    fi
done
depends=$(dpkg-deb --field "$package" Depends)
for dependency in libqt6core6 libqt6gui6 libqt6widgets6 libqt6network6; do
    if ! printf '%s\n' "$depends" | grep -qw "$dependency"; then
        echo "The package does not depend on $dependency (Depends: $depends)" >&2
        exit 1
    fi
done
echo "Built $package"
