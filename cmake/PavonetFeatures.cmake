# Feature folders: a layer's library is built from one folder per feature.
#
# pavonet_add_feature_folders(<target> <folder>...) adds every .cpp and .h of each folder (relative
# to the current source folder) to the target and makes the folder's headers visible by file name
# to the target and to everything that links it. Which folder may include which is kept one way by
# tests/layering/check-layers.py, not by the include path.
function(pavonet_add_feature_folders target)
    foreach(folder IN LISTS ARGN)
        set(path ${CMAKE_CURRENT_SOURCE_DIR}/${folder})
        if(NOT IS_DIRECTORY ${path})
            message(FATAL_ERROR "No feature folder ${path}")
        endif()
        file(GLOB sources CONFIGURE_DEPENDS ${path}/*.cpp ${path}/*.h)
        target_sources(${target} PRIVATE ${sources})
        target_include_directories(${target} PUBLIC ${path})
    endforeach()
endfunction()
