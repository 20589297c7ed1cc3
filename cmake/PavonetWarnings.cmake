# Warnings are errors in our own code; third-party headers come in as system headers.
# (-Wnull-dereference is left out: GCC 12 reports it falsely inside libstdc++, CLI11 and json.)
add_library(pavonet_warnings INTERFACE)
target_compile_options(pavonet_warnings INTERFACE
    -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wold-style-cast -Wcast-align
    -Wunused -Woverloaded-virtual -Wconversion -Wsign-conversion
    -Wimplicit-fallthrough -Werror)
