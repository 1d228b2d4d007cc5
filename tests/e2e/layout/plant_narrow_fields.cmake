# Makes a scratch copy of a mapper's resource script with the Style fields of its panel-window
# rows STYLE dialog units wide and the Width and Height fields SIZE units, where they stand;
# nothing else changes.
#   cmake -DSOURCE=<resource script> -DTARGET=<copy> -DSTYLE=<units> -DSIZE=<units>
#         -P plant_narrow_fields.cmake
foreach(width STYLE SIZE)
    if(NOT "${${width}}" MATCHES "^[0-9]+$")
        message(FATAL_ERROR "${width} must be a number of dialog units, not '${${width}}'")
    endif()
endforeach()
file(READ "${SOURCE}" script)
set(field "EDITTEXT +IDC_[A-Z0-9_]+")
set(place ", *[0-9]+, *[0-9]+, *)[0-9]+")
string(REGEX REPLACE "(${field}_STYLE${place}" "\\1${STYLE}" planted "${script}")
string(REGEX REPLACE "(${field}_WIDTH${place}" "\\1${SIZE}" planted "${planted}")
string(REGEX REPLACE "(${field}_HEIGHT${place}" "\\1${SIZE}" planted "${planted}")
if(planted STREQUAL script)
    message(FATAL_ERROR "${SOURCE}: no Style, Width or Height field changed")
endif()
file(WRITE "${TARGET}" "${planted}")
