# The kept template (KEPT) is what xgettext makes of the sources now (COMMAND, written to
# OUT), but for the moment it was made.
#   cmake -DOUT=file -DKEPT=po/veltor.pot -DCOMMAND=xgettext;...;view/texts.cpp -P check_template.cmake
execute_process(COMMAND ${COMMAND} -o ${OUT} RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "xgettext could not read the texts")
endif()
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
