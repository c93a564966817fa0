# Adds a subsystem folder's sources: the files named in `core_files` are logic (QtCore only) and
# go to termario_core; every other .cpp of the folder is a window or report file for termario_ui.
function(termario_subsystem)
    cmake_parse_arguments(ARG "" "" "CORE;EXCLUDE" ${ARGN})
    file(GLOB all_sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR}
         ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    set(ui_sources ${all_sources})
    foreach(listed ${ARG_CORE} ${ARG_EXCLUDE})
        list(REMOVE_ITEM ui_sources ${listed})
    endforeach()
    foreach(core_file ${ARG_CORE})
        # A misspelt or removed logic file must stop the build here, not vanish from the core.
        if(NOT EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${core_file})
            message(FATAL_ERROR "${CMAKE_CURRENT_SOURCE_DIR}: logic file ${core_file} is listed but missing")
        endif()
        target_sources(termario_core PRIVATE ${core_file})
    endforeach()
    target_sources(termario_ui PRIVATE ${ui_sources})
endfunction()
