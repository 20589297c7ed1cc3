# Feature folders: a layer's library is gathered from one target per feature folder, and each
# folder's target sees only the folders its row of the layering table (README, Layout) allows.
#
# pavonet_add_feature(<target> <folder> [USES <targets>...]) makes the OBJECT library <target> of
# every .cpp and .h of <folder> (relative to the current source folder). Its sources find their own
# folder's headers and those of the USES targets, nothing else, so an include against the table
# does not compile. Whoever uses <target> finds its folder's headers, but not those of its USES:
# they stay private, and a dependent names what it may use itself. The table is closed under its
# arrows (a folder may use what the folders it uses may use), so a header that includes one of its
# own folder's USES still compiles wherever it may be included.
#
# The layer's STATIC library links its features' objects; as ThwHTML's member functions are
# defined in several folders, one archive holds them all, and nothing links a feature alone.
function(pavonet_add_feature target folder)
    cmake_parse_arguments(ARG "" "" "USES" ${ARGN})
    set(path ${CMAKE_CURRENT_SOURCE_DIR}/${folder})
    if(NOT IS_DIRECTORY ${path})
        message(FATAL_ERROR "No feature folder ${path}")
    endif()
    file(GLOB sources CONFIGURE_DEPENDS ${path}/*.cpp ${path}/*.h)
    add_library(${target} OBJECT ${sources})
    target_include_directories(${target} PUBLIC ${path})
    target_link_libraries(${target} PRIVATE ${ARG_USES} pavonet_warnings)
endfunction()
