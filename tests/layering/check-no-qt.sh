#!/bin/sh
# Fails when src/support or src/engine include a Qt header or name Qt in their build files, and
# when it cannot read them: grep's "nothing found" and "cannot read" must not both count as clean.
root=$1
status=0

# grep exits 0 when it found a line, 1 when it found none, 2 when it could not read a file.
check() {
    message=$1
    shift
    grep "$@"
    case $? in
    0)
        echo "$message" >&2
        status=1
        ;;
    1) ;;
    *)
        echo "cannot read the sources to check below $root" >&2
        exit 2
        ;;
    esac
}

check "Qt headers included below the editor" \
    -rnE '#\s*include\s*[<"]Q[A-Za-z]|#\s*include\s*[<"]qt' "$root/src/support" "$root/src/engine"
check "Qt linked below the editor" \
    -nE 'Qt[0-9]?::|find_package\(Qt' "$root/src/support/CMakeLists.txt" "$root/src/engine/CMakeLists.txt"
exit $status
