# Makes a scratch copy of a mapper's resource script with one fault planted: "Cancel" laid
# over "OK", a little to the right of it.
#   cmake -DSOURCE=<resource script> -DTARGET=<copy> -P plant_overlap.cmake
file(READ "${SOURCE}" script)
string(REGEX MATCH "IDOK, *([0-9]+), *([0-9]+)" ok "${script}")
if(NOT ok)
    message(FATAL_ERROR "${SOURCE} has no IDOK button")
endif()
math(EXPR x "${CMAKE_MATCH_1} + 4")
set(y "${CMAKE_MATCH_2}")
string(REGEX REPLACE "IDCANCEL, *[0-9]+, *[0-9]+" "IDCANCEL, ${x}, ${y}" planted "${script}")
if(planted STREQUAL script)
    message(FATAL_ERROR "${SOURCE} has no IDCANCEL button")
endif()
file(WRITE "${TARGET}" "${planted}")
