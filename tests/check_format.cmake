# Fails when any C++ source of the tree differs from what clang-format makes of it, and when
# there is no clang-format to ask.
if(NOT CLANG_FORMAT)
    message(FATAL_ERROR "clang-format is not installed, so the format of the sources is unchecked "
                        "(apt-get install clang-format)")
endif()
file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR}
    ${SOURCE_DIR}/game/*.h ${SOURCE_DIR}/game/*.cpp
    ${SOURCE_DIR}/view/*.h ${SOURCE_DIR}/view/*.cpp
    ${SOURCE_DIR}/app/*.h ${SOURCE_DIR}/app/*.cpp
    ${SOURCE_DIR}/tests/*.h ${SOURCE_DIR}/tests/*.cpp ${SOURCE_DIR}/tests/wayland/*.cpp
    ${SOURCE_DIR}/bench/*.h ${SOURCE_DIR}/bench/*.cpp ${SOURCE_DIR}/web/*.cpp)
execute_process(COMMAND ${CLANG_FORMAT} --dry-run --Werror ${sources}
    WORKING_DIRECTORY ${SOURCE_DIR} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "clang-format: the files above need formatting (run clang-format -i)")
endif()
