# The last step of the page's build, once its files are written: the service worker, named
# with a digest of every file it keeps, and each file compressed beside itself (brotli and
# gzip) for a server that sends those to the browsers that take them.
#   cmake -DSITE=dir -DSOURCE=web/veltor-sw.js.in -DBROTLI=path -DGZIP=path -P finish_site.cmake
include(${CMAKE_CURRENT_LIST_DIR}/site_files.cmake)
set(contents "")
foreach(file IN LISTS VELTOR_SITE_FILES)
    file(SHA256 ${SITE}/${file} digest)
    string(APPEND contents "${digest}")
endforeach()
string(SHA256 VELTOR_WEB_DIGEST "${contents}")
string(SUBSTRING ${VELTOR_WEB_DIGEST} 0 16 VELTOR_WEB_DIGEST)
list(TRANSFORM VELTOR_SITE_FILES PREPEND "\"" OUTPUT_VARIABLE quoted)
list(TRANSFORM quoted APPEND "\"")
list(JOIN quoted ", " VELTOR_WEB_FILES)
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
