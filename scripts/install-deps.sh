#!/bin/sh
# Installs the Debian packages Pavonet needs to build, run and test, and the npm packages of the
# browser tests. Idempotent: installs only what is missing. Without root it prints the command
# to run and stops.
set -eu

root=$(cd "$(dirname "$0")/.." && pwd)

packages="build-essential cmake ninja-build pkg-config clang libclang-rt-14-dev clang-format
qt6-base-dev qt6-base-dev-tools qt6-tools-dev qt6-l10n-tools qt6-translations-l10n libgl-dev qt6-webengine-dev
libgtest-dev libgmock-dev libbenchmark-dev libcli11-dev nlohmann-json3-dev
libgumbo-dev libpugixml-dev libtomlplusplus-dev libyaml-cpp-dev hugo
tidy python3 nodejs chromium fonts-dejavu-core default-jre-headless
librsvg2-bin desktop-file-utils shared-mime-info xdg-utils libfile-mimeinfo-perl groff-base dpkg-dev file
locales libc-l10n"

missing=""
for package in $packages; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing="$missing $package"
    fi
done

# Debian splits npm from nodejs; other builds of nodejs carry npm themselves.
if ! command -v npm >/dev/null 2>&1; then
    missing="$missing npm"
fi

if [ -n "$missing" ]; then
    if [ "$(id -u)" -ne 0 ]; then
        echo "Pavonet needs these Debian packages:$missing" >&2
        echo "Install them with:" >&2
        echo "  sudo apt-get install -y$missing" >&2
        exit 1
    fi
    echo "Installing:$missing"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    # shellcheck disable=SC2086
    apt-get install -y -qq $missing
fi

# The tests run the programs in German and in English: they need both locales generated (and the
# system's own German messages, libc-l10n, for the reasons the programs quote).
missing_locales=""
for wanted in de_DE.UTF-8 en_US.UTF-8; do
    normalised=$(echo "$wanted" | sed 's/UTF-8$/utf8/')
    if ! locale -a 2>/dev/null | grep -qx "$normalised"; then
        missing_locales="$missing_locales $wanted"
    fi
done
if [ -n "$missing_locales" ]; then
    if [ "$(id -u)" -ne 0 ]; then
        echo "Pavonet's tests need these locales:$missing_locales" >&2
        echo "Generate them with (as root): add \"<locale> UTF-8\" to /etc/locale.gen for each, then run locale-gen" >&2
        exit 1
    fi
    echo "Generating the locales:$missing_locales"
    for wanted in $missing_locales; do
        # An entry commented out in Debian's list is switched on; one that is missing is added.
        if grep -q "^# *$wanted UTF-8\$" /etc/locale.gen 2>/dev/null; then
            sed -i "s/^# *$wanted UTF-8\$/$wanted UTF-8/" /etc/locale.gen
        elif ! grep -q "^$wanted UTF-8\$" /etc/locale.gen 2>/dev/null; then
            echo "$wanted UTF-8" >>/etc/locale.gen
        fi
    done
    locale-gen
fi

# The browser tests drive Debian's Chromium through playwright-core and check the generated files
# with axe-core and the Nu Html Checker (vnu-jar, run by Debian's Java), all pinned by
# package-lock.json. Install scripts stay off: vnu-jar's would fetch a Java runtime from the
# network when none is found, and none of these packages needs one.
browser_tests="$root/tests/browser"
if [ -f "$browser_tests/package-lock.json" ]; then
    if [ ! -d "$browser_tests/node_modules/playwright-core" ] || [ ! -d "$browser_tests/node_modules/axe-core" ] ||
        [ ! -f "$browser_tests/node_modules/vnu-jar/build/dist/vnu.jar" ] ||
        [ "$browser_tests/package-lock.json" -nt "$browser_tests/node_modules/.package-lock.json" ]; then
        (cd "$browser_tests" && npm ci --ignore-scripts --no-audit --no-fund --loglevel=error)
    fi
fi
