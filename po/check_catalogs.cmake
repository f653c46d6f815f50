# Every catalog complete and sound: msgfmt's checks pass (the placeholders of each text against
# the English ones, the plural forms against the catalog's rule, the header), every text of
# the template is translated, none is fuzzy, and the catalog holds no text the template lost.
#   cmake -DMSGFMT=msgfmt -DPOT=po/veltor.pot -DLANGUAGES="de;fr" -DDIR=po -P check_catalogs.cmake
get_filename_component(bin ${MSGFMT} DIRECTORY)
find_program(MSGCMP msgcmp HINTS ${bin} REQUIRED)
execute_process(COMMAND ${MSGFMT} --statistics -o /dev/null ${POT} ERROR_VARIABLE template)
string(REGEX MATCH "([0-9]+) untranslated" count "${template}")
set(expected "${CMAKE_MATCH_1} translated messages.")
set(failed "")
foreach(language IN LISTS LANGUAGES)
    set(po ${DIR}/${language}.po)
    execute_process(COMMAND ${MSGFMT} --check --statistics -o /dev/null ${po}
                    RESULT_VARIABLE bad ERROR_VARIABLE said)
    string(STRIP "${said}" said)
    if(bad OR NOT said STREQUAL expected)
        string(APPEND failed "\n  ${language}.po: ${said} (the template has ${expected})")
    endif()
    execute_process(COMMAND ${MSGCMP} ${po} ${POT} RESULT_VARIABLE bad ERROR_VARIABLE said)
    if(bad)
        string(APPEND failed "\n  ${language}.po against the template: ${said}")
    endif()
    message(STATUS "${language}: ${expected}")
endforeach()
if(failed)
    message(FATAL_ERROR "catalogs not complete or not sound:${failed}")
endif()
