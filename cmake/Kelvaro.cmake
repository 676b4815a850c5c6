# Build helpers shared by every folder.

# Flags every target of ours gets: strict warnings as errors, and the sanitizers when asked.
add_library(kelvaro_flags INTERFACE)
target_compile_options(kelvaro_flags INTERFACE
    -Wall -Wextra -Wpedantic -Werror
    -Wshadow -Wnon-virtual-dtor -Woverloaded-virtual -Wimplicit-fallthrough)
# GCC 12 reports false overlaps inside libstdc++'s string code at -O2 and above (GCC bug
# 105329); the warning is right to exist but wrong there, so optimised GCC 12 builds leave it out.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(kelvaro_flags INTERFACE $<$<NOT:$<CONFIG:Debug>>:-Wno-restrict>)
endif()
if(KELVARO_SANITIZE)
    target_compile_options(kelvaro_flags INTERFACE
        -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    target_link_options(kelvaro_flags INTERFACE -fsanitize=address,undefined)
endif()

# kelvaro_library(<name> DEPS <libs...>): the static library of the current folder, from every
# .cpp directly in it. Headers are included as "folder/File.h" from src/.
function(kelvaro_library name)
    cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
    file(GLOB headers CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.h")
    if(sources)
        add_library(${name} STATIC ${sources} ${headers})
        target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}/src")
        target_link_libraries(${name} PUBLIC ${ARG_DEPS} kelvaro_flags)
    else()
        # A folder whose code has not arrived yet still names its dependencies.
        add_library(${name} INTERFACE)
        target_include_directories(${name} INTERFACE "${PROJECT_SOURCE_DIR}/src")
        target_link_libraries(${name} INTERFACE ${ARG_DEPS})
    endif()
endfunction()

# kelvaro_tests(<folder> [LABEL <label>] DEPS <libs...>): one GoogleTest executable from every .cpp
# of the current folder, registered with ctest under <label> (the folder when not given).
function(kelvaro_tests folder)
    cmake_parse_arguments(ARG "" "LABEL" "DEPS" ${ARGN})
    if(NOT ARG_LABEL)
        set(ARG_LABEL "${folder}")
    endif()
    file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
    if(NOT sources)
        return()
    endif()
    string(REPLACE "/" "_" exe "tests_${folder}")
    add_executable(${exe} ${sources})
    target_include_directories(${exe} PRIVATE "${PROJECT_SOURCE_DIR}/tests")
    target_link_libraries(${exe} PRIVATE ${ARG_DEPS} kelvaro_testing GTest::gtest GTest::gmock
                          kelvaro_flags)
    include(GoogleTest)
    gtest_discover_tests(${exe}
        WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}"
        PROPERTIES LABELS "${ARG_LABEL}"
        DISCOVERY_TIMEOUT 60)
endfunction()

# kelvaro_platform_library(<sub> [USES <subs...>] [LIBS <libs...>]): the engine layer's
# sub-library kelvaro_platform_<sub>, from src/platform/<sub>. USES names every sub-library whose
# headers it includes, each one declared before it, so the order among them is one way by
# construction. A build step (cmake/CheckPlatformIncludes.cmake) fails on any include of a
# sub-library left out of USES, of the umbrella's headers or of a folder above the platform.
# The global property KELVARO_PLATFORM_SUBS lists the sub-libraries in the order declared.
function(kelvaro_platform_library sub)
    cmake_parse_arguments(ARG "" "" "USES;LIBS" ${ARGN})
    set(deps)
    foreach(use IN LISTS ARG_USES)
        if(NOT TARGET kelvaro_platform_${use})
            message(FATAL_ERROR "platform/${sub} uses platform/${use}, which is not declared "
                                "before it: a sub-library may use only those below it")
        endif()
        list(APPEND deps kelvaro_platform_${use})
    endforeach()
    kelvaro_library(kelvaro_platform_${sub} DEPS ${deps} ${ARG_LIBS})
    set_property(GLOBAL APPEND PROPERTY KELVARO_PLATFORM_SUBS ${sub})

    file(GLOB files CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.h"
         "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
    string(REPLACE ";" "," uses "${ARG_USES}")
    set(stamp "${CMAKE_CURRENT_BINARY_DIR}/includes.checked")
    set(script "${PROJECT_SOURCE_DIR}/cmake/CheckPlatformIncludes.cmake")
    add_custom_command(OUTPUT "${stamp}"
        COMMAND "${CMAKE_COMMAND}" "-DSUB=${sub}" "-DUSES=${uses}"
                "-DDIR=${CMAKE_CURRENT_SOURCE_DIR}" "-DSTAMP=${stamp}" -P "${script}"
        DEPENDS ${files} "${script}"
        COMMENT "Checking the includes of platform/${sub}"
        VERBATIM)
    add_custom_target(kelvaro_platform_${sub}_includes DEPENDS "${stamp}")
    add_dependencies(kelvaro_platform_${sub} kelvaro_platform_${sub}_includes)
endfunction()

# The debug tools (the battle test actions and the F12 debug panel) are built into Debug builds
# only, unless told otherwise.
if(CMAKE_BUILD_TYPE STREQUAL "Debug")
    set(KELVARO_DEBUG_TOOLS_DEFAULT ON)
else()
    set(KELVARO_DEBUG_TOOLS_DEFAULT OFF)
endif()
option(KELVARO_DEBUG_TOOLS "Build the battle debug tools" ${KELVARO_DEBUG_TOOLS_DEFAULT})
