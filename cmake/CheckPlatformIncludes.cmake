# Run by the build for each sub-library of src/platform (kelvaro_platform_library in
# Kelvaro.cmake): fails when a file of platform/SUB includes
# - a header of a sub-library that SUB does not list in USES (a comma-separated list),
# - a header at the root of src/platform (the umbrella names every sub-library, so nothing
#   below it may include it),
# - any other quoted header: the game's folders sit above the platform.
# Angle-bracket includes (the standard library, third-party libraries) are not looked at.
# On success it touches STAMP, so the step reruns only when a file of the folder changes.
cmake_minimum_required(VERSION 3.25)

string(REPLACE "," ";" uses "${USES}")
file(GLOB files "${DIR}/*.h" "${DIR}/*.cpp")
set(problems "")
foreach(file IN LISTS files)
    file(STRINGS "${file}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    get_filename_component(name "${file}" NAME)
    foreach(line IN LISTS includes)
        string(REGEX REPLACE "^[^\"]*\"([^\"]*)\".*$" "\\1" header "${line}")
        if(header MATCHES "^platform/([^/]+)/")
            set(other "${CMAKE_MATCH_1}")
            if(NOT other STREQUAL SUB AND NOT other IN_LIST uses)
                string(APPEND problems "  ${name}: \"${header}\": platform/${other} is not "
                                       "among the sub-libraries platform/${SUB} uses\n")
            endif()
        elseif(header MATCHES "^platform/[^/]+$")
            string(APPEND problems "  ${name}: \"${header}\": the umbrella's headers are for "
                                   "the folders above the platform\n")
        else()
            string(APPEND problems "  ${name}: \"${header}\": the platform includes only its "
                                   "own headers\n")
        endif()
    endforeach()
endforeach()

if(problems)
    message(FATAL_ERROR "platform/${SUB} includes headers it may not use (its CMakeLists.txt "
                        "declares what it uses):\n${problems}")
endif()
file(TOUCH "${STAMP}")
