# Warnings are errors in our own code; third-party headers come in as system headers.
add_library(pavonet_warnings INTERFACE)
target_compile_options(pavonet_warnings INTERFACE
    -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wold-style-cast -Wcast-align
    -Wunused -Woverloaded-virtual -Wconversion -Wsign-conversion -Wnull-dereference
    -Wimplicit-fallthrough -Werror)
