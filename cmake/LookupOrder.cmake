# At start the dynamic loader binds every symbol of every library by searching the loaded
# libraries in the program's order, and the order follows the program's own list of
# libraries. Naming first the libraries whose symbols are bound most often (counted with
# LD_DEBUG=bindings: Qt Core and Gui, the C++ and C runtimes, ICU, libdbus, Xlib ...), most
# searches end after a few libraries instead of crossing all of them.
#
# A library defined twice keeps the definition it had: the C library still comes before the
# maths library, and libbsd and libmd, which share names with it and each other, are not
# moved.

# The sonames of the given libraries and of all they need, directly or through each other; for
# each, VELTOR_SONAME_<soname> names its file where the system's library directories have it.
function(veltor_needed_closure out)
    set(queue ${ARGN})
    set(sonames)
    foreach(file IN LISTS queue)
        execute_process(COMMAND ${CMAKE_OBJDUMP} -p ${file} OUTPUT_VARIABLE dump ERROR_QUIET)
        if(dump MATCHES "SONAME +([^ \n]+)")
            list(APPEND sonames ${CMAKE_MATCH_1})
            set(VELTOR_SONAME_${CMAKE_MATCH_1} ${file} PARENT_SCOPE)
            set(VELTOR_SONAME_${CMAKE_MATCH_1} ${file})
        endif()
    endforeach()
    while(queue)
        list(POP_FRONT queue file)
        execute_process(COMMAND ${CMAKE_OBJDUMP} -p ${file} OUTPUT_VARIABLE dump ERROR_QUIET)
        string(REGEX MATCHALL "NEEDED +[^ \n]+" entries "${dump}")
        foreach(entry IN LISTS entries)
            string(REGEX REPLACE "^NEEDED +" "" soname "${entry}")
            if(soname IN_LIST sonames)
                continue()
            endif()
            list(APPEND sonames ${soname})
            find_library(VELTOR_SONAME_${soname} NAMES ${soname})
            mark_as_advanced(VELTOR_SONAME_${soname})
            set(VELTOR_SONAME_${soname} ${VELTOR_SONAME_${soname}} PARENT_SCOPE)
            if(VELTOR_SONAME_${soname})
                list(APPEND queue ${VELTOR_SONAME_${soname}})
            endif()
        endforeach()
    endwhile()
    set(${out} ${sonames} PARENT_SCOPE)
endfunction()

# The files, in lookup order, of the libraries that Qt's widget libraries load.
function(veltor_lookup_order out)
    set(qt_files)
    foreach(qt Qt6::Core Qt6::Gui Qt6::Widgets)
        get_target_property(location ${qt} LOCATION)
        list(APPEND qt_files ${location})
    endforeach()
    veltor_needed_closure(sonames ${qt_files})
    set(files)
    foreach(name Qt6Core Qt6Gui stdc++ c icuuc dbus-1 X11 Qt6DBus systemd harfbuzz Qt6Widgets
                 png16 xcb freetype zstd b2 m glib-2.0 fontconfig)
        foreach(soname IN LISTS sonames)
            if(soname MATCHES "^(.+)\\.so\\.[0-9]+$" AND CMAKE_MATCH_1 STREQUAL "lib${name}"
               AND VELTOR_SONAME_${soname})
                list(APPEND files ${VELTOR_SONAME_${soname}})
                break()
            endif()
        endforeach()
    endforeach()
    set(${out} ${files} PARENT_SCOPE)
endfunction()
