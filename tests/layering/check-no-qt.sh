#!/bin/sh
# Fails when src/support or src/engine include a Qt header or name Qt in their build files.
root=$1
status=0
if grep -rnE '#\s*include\s*[<"]Q[A-Za-z]|#\s*include\s*[<"]qt' "$root/src/support" "$root/src/engine"; then
    echo "Qt headers included below the editor" >&2
    status=1
fi
if grep -nE 'Qt[0-9]?::|find_package\(Qt' "$root/src/support/CMakeLists.txt" "$root/src/engine/CMakeLists.txt"; then
    echo "Qt linked below the editor" >&2
    status=1
fi
exit $status
