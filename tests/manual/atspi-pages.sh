#!/bin/sh
# Runs atspi_pages.py with the editor on a virtual display and a session bus of its own, so that
# it prints what a screen reader would find on each page. Usage from the source folder:
#   tests/manual/atspi-pages.sh build/bin/pavonet examples/site.pvb
# Needs: apt-get install python3-pyatspi xvfb at-spi2-core dbus-x11
set -eu
here=$(dirname "$0")
exec xvfb-run -a -s "-screen 0 1280x1024x24" dbus-run-session -- /usr/bin/python3 "$here/atspi_pages.py" "$@"
