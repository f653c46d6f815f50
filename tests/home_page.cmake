# The home page's check at configure time, on a table of values: each is written to a file
# and checked by cmake/HomePage.cmake as a script, which must accept or refuse it.
#   cmake -DSOURCE_DIR=... -DWORK_DIR=... -P home_page.cmake
set(accepted_values
    "https://veltor.example.org/"
    "http://veltor.example.org/"
    "https://example.org:8443/games/veltor/"
    "https://a-b.example/x_y.z~1/")
set(refused_values
    ""
    "not a url"
    "veltor.example.org/"
    "/veltor/"
    "file:///etc/passwd"
    "ftp://veltor.example.org/"
    "https://veltor.example.org"
    "https://veltor.example.org/games"
    "https://veltor.example.org/?ref=about&lang=en"
    "https://veltor.example.org/a&b/"
    "https://veltor.example.org/\"/"
    "https://veltor.example.org/a\\;b/"
    "https://veltor.example.org/#top"
    "https://user@veltor.example.org/"
    "https:///"
    "https://veltor.example.org/a b/")
set(failures 0)
set(index 0)
foreach(kind IN ITEMS accepted refused)
    foreach(value IN LISTS ${kind}_values)
        math(EXPR index "${index} + 1")
        file(WRITE ${WORK_DIR}/home-page-${index}.txt "${value}")
        execute_process(COMMAND ${CMAKE_COMMAND} -DVALUE_FILE=${WORK_DIR}/home-page-${index}.txt
                                -P ${SOURCE_DIR}/cmake/HomePage.cmake
                        RESULT_VARIABLE result OUTPUT_QUIET ERROR_VARIABLE said)
        if((kind STREQUAL "accepted" AND result EQUAL 0) OR
           (kind STREQUAL "refused" AND NOT result EQUAL 0))
            message(STATUS "${kind}: '${value}'")
        else()
            message(SEND_ERROR "'${value}' should be ${kind}, result ${result}: ${said}")
            math(EXPR failures "${failures} + 1")
        endif()
    endforeach()
endforeach()
if(failures)
    message(FATAL_ERROR "${failures} home page values were judged wrongly")
endif()
