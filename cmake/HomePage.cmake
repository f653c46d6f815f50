# The home page the About link opens, checked before anything is built with it: it is written
# into C++ source, a shell command line, XML and a URL of its own (the screenshot's, the page
# itself joined with "screenshot.png"). So it must be an absolute http or https address of a
# host, whose path is made only of characters that need no quoting in any of those, and that
# ends with a slash.
function(veltor_check_home_page value)
    set(host "[A-Za-z0-9]([A-Za-z0-9.-]*[A-Za-z0-9])?")
    set(segment "[A-Za-z0-9._~-]+")
    if(NOT value MATCHES "^https?://${host}(:[0-9]+)?/(${segment}/)*$")
        message(FATAL_ERROR
            "VELTOR_HOME_PAGE is '${value}': it must be an http:// or https:// address of a "
            "host, its path only letters, digits and . _ ~ - between slashes, ending with a "
            "slash (for example https://veltor.example.org/)")
    endif()
endfunction()

# As a script: checks the value written in the file VALUE_FILE (so that any character can be
# given), for the configure-time test.
if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
    file(READ ${VALUE_FILE} value)
    veltor_check_home_page("${value}")
endif()
