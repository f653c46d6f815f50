# The last step of the page's build, once its files are written: the service worker, named
# with a digest of every file it keeps, and each file compressed beside itself (brotli and
# gzip) for a server that sends those to the browsers that take them.
#   cmake -DSITE=dir -DSOURCE=web/veltor-sw.js.in -DBROTLI=path -DGZIP=path -P finish_site.cmake
include(${CMAKE_CURRENT_LIST_DIR}/site_files.cmake)
# Each file's SHA-256 (its first half), by the name the page asks for it (index.html as the folder's own
# address), so that the worker keeps and serves only whole files of its own version.
set(contents "")
set(hashes "")
foreach(file IN LISTS VELTOR_SITE_FILES)
    file(SHA256 ${SITE}/${file} digest)
    string(APPEND contents "${digest}")
    # 128 bits tell a broken file as surely as 256, for half the worker's hash bytes.
    string(SUBSTRING ${digest} 0 32 digest)
    set(name ${file})
    if(file STREQUAL "index.html")
        set(name "./")
    endif()
    list(APPEND hashes "\"${name}\": \"${digest}\"")
endforeach()
string(SHA256 VELTOR_WEB_DIGEST "${contents}")
string(SUBSTRING ${VELTOR_WEB_DIGEST} 0 16 VELTOR_WEB_DIGEST)
list(JOIN hashes ",\n  " VELTOR_WEB_HASHES)
set(first ${VELTOR_PAGE_FILES})
list(TRANSFORM first REPLACE "^index[.]html$" "./")
list(TRANSFORM first PREPEND "\"")
list(TRANSFORM first APPEND "\"")
list(JOIN first ", " VELTOR_WEB_FIRST)
configure_file(${SOURCE} ${SITE}/veltor-sw.js @ONLY)
foreach(file IN LISTS VELTOR_SITE_FILES ITEMS veltor-sw.js)
    # PNG is compressed already.
    if(file MATCHES "[.]png$")
        continue()
    endif()
    execute_process(COMMAND ${BROTLI} -q 11 -f -k -o ${SITE}/${file}.br ${SITE}/${file}
                    RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR "brotli could not compress ${file}")
    endif()
    execute_process(COMMAND ${GZIP} -9 -n -f -k ${SITE}/${file} RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR "gzip could not compress ${file}")
    endif()
endforeach()

# What a first visit downloads before the board shows, as a browser that takes brotli gets it:
# the page, its style sheet, script, WebAssembly and icon. Written beside the folder, for the
# test that holds the README's figure to it.
set(page_bytes 0)
foreach(file IN LISTS VELTOR_PAGE_FILES)
    file(SIZE ${SITE}/${file}.br size)
    math(EXPR page_bytes "${page_bytes} + ${size}")
endforeach()
math(EXPR page_tenths "(${page_bytes} + 50) / 100")
math(EXPR page_kb "${page_tenths} / 10")
math(EXPR page_kb_tenth "${page_tenths} % 10")
message(STATUS "The page: ${page_bytes} bytes (${page_kb}.${page_kb_tenth} kB) with brotli")
file(WRITE ${SITE}.size "${page_bytes}\n")
