# The README's figure for the page's size ("NN kB with brotli") is within 5 % of what the
# build measured (SITE.size, written beside the page's folder by web/finish_site.cmake).
#   cmake -DREADME=README.md -DSIZE_FILE=site.size -P readme_page_size.cmake
file(READ ${README} readme)
string(REGEX MATCH "([0-9]+(\\.[0-9])?) kB with brotli" said "${readme}")
if(NOT said)
    message(FATAL_ERROR "the README gives no figure for the page's size (\"NN kB with brotli\")")
endif()
set(figure ${CMAKE_MATCH_1})
file(READ ${SIZE_FILE} measured)
string(STRIP "${measured}" measured)
# In tenths of a kB, to stay with integer arithmetic.
string(REPLACE "." "" figure_tenths "${figure}")
if(NOT figure MATCHES "\\.")
    string(APPEND figure_tenths "0")
endif()
math(EXPR measured_tenths "(${measured} + 50) / 100")
math(EXPR difference "${figure_tenths} - ${measured_tenths}")
if(difference LESS 0)
    math(EXPR difference "-${difference}")
endif()
math(EXPR allowed "${measured_tenths} * 5 / 100")
if(difference GREATER allowed)
    message(FATAL_ERROR "the README says the page is ${figure} kB with brotli; the build "
                        "measured ${measured} bytes")
endif()
message(STATUS "the README's ${figure} kB is within 5 % of the ${measured} bytes measured")
