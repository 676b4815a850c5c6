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

# kelvaro_tests(<label> DEPS <libs...>): one GoogleTest executable from every .cpp of the current
# folder, registered with ctest under <label>.
function(kelvaro_tests label)
    cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
    if(NOT sources)
        return()
    endif()
    string(REPLACE "/" "_" exe "tests_${label}")
    add_executable(${exe} ${sources})
    target_include_directories(${exe} PRIVATE "${PROJECT_SOURCE_DIR}/tests")
    target_link_libraries(${exe} PRIVATE ${ARG_DEPS} kelvaro_testing GTest::gtest GTest::gmock
                          kelvaro_flags)
    include(GoogleTest)
    gtest_discover_tests(${exe}
        WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}"
        PROPERTIES LABELS "${label}"
        DISCOVERY_TIMEOUT 60)
endfunction()
