# The kept template (KEPT) is what make_template.cmake makes of the sources now (written to
# OUT), but for the moment it was made. Takes make_template.cmake's settings as well.
include(${CMAKE_CURRENT_LIST_DIR}/make_template.cmake)
foreach(file OUT KEPT)
    file(STRINGS ${${file}} lines)
    list(FILTER lines EXCLUDE REGEX "^\"POT-Creation-Date: ")
    set(${file}_lines "${lines}")
endforeach()
if(NOT OUT_lines STREQUAL KEPT_lines)
    message(FATAL_ERROR "po/veltor.pot is not what the sources give: run "
                        "cmake --build --preset dev --target veltor-pot")
endif()
message(STATUS "po/veltor.pot holds the program's texts as the sources give them")
