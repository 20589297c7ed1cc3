#!/bin/sh
# Renews the English translation sources from the program's texts (German is the source language):
# translations/pavonet_en.ts from the editor, its program and the shared widgets, and
# translations/quorvin_en.ts from the version-check plug-in. A new text arrives unfinished and is
# then translated in the .ts (Qt Linguist or by hand).
#
# update-translations.sh [LUPDATE]          renews both files in place
# update-translations.sh --check [LUPDATE]  changes nothing; fails when a text has no finished
#                                           English translation or a file is not what lupdate makes
#                                           of the sources (a text added, changed or removed)
set -eu

root=$(cd "$(dirname "$0")/.." && pwd)
check=false
if [ "${1:-}" = "--check" ]; then
    check=true
    shift
fi
lupdate=${1:-}
if [ -z "$lupdate" ]; then
    lupdate=$(command -v lupdate || true)
    [ -n "$lupdate" ] || lupdate=/usr/lib/qt6/bin/lupdate
fi

# Only the plug-in's Qt part speaks to the user; its core is Qt-free.
set -- \
    pavonet_en.ts "src/editor src/app src/widgets" \
    quorvin_en.ts "src/versioncheck/bevelpanel.cpp src/versioncheck/exports.cpp src/versioncheck/launchdocument.cpp src/versioncheck/quorvinform.cpp src/versioncheck/updatesettings.cpp src/versioncheck/versionfetch.cpp"

work=$(mktemp -d "${TMPDIR:-/tmp}/pavonet-translations-XXXXXX")
trap 'rm -rf "$work"' EXIT INT TERM

failed=0
while [ $# -gt 0 ]; do
    ts=$1
    sources=$2
    shift 2
    target="$root/translations/$ts"
    [ -f "$target" ] && cp "$target" "$work/$ts"
    # No locations: the files stay the same when code merely moves, and merge cleanly.
    # shellcheck disable=SC2086
    (cd "$root" && "$lupdate" -silent -locations none -no-obsolete -source-language de -target-language en \
        -extensions cpp,h $sources -ts "$work/$ts")
    unfinished=$(grep -c 'type="unfinished"' "$work/$ts" || true)
    if $check; then
        if [ ! -f "$target" ] || ! cmp -s "$target" "$work/$ts"; then
            echo "translations/$ts is not up to date with the sources; run scripts/update-translations.sh" >&2
            diff -u "$target" "$work/$ts" >&2 || true
            failed=1
        fi
        if [ "$unfinished" -ne 0 ]; then
            echo "translations/$ts: $unfinished texts without a finished English translation:" >&2
            grep -B2 'type="unfinished"' "$work/$ts" | grep '<source>' >&2 || true
            failed=1
        fi
    else
        cp "$work/$ts" "$target"
        echo "translations/$ts: $unfinished unfinished"
    fi
done
exit $failed
