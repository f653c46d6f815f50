# At start the dynamic loader binds every symbol of every library by searching the loaded
# libraries in the program's order, and the order follows the program's own list of
# libraries. Naming first the libraries whose symbols are bound most often (counted with
# LD_DEBUG=bindings: Qt Core and Gui, the C++ and C runtimes, ICU, libdbus, Xlib ...), most
# searches end after a few libraries instead of crossing all of them.
#
# A name that two libraries define keeps the definition it had: the C library still comes
# before the maths library, and libbsd and libmd, which share names with it and each other,
# are not moved.

# The files of the given libraries and of all they need, directly or through each other, as
# the system's library directories hold them.
function(veltor_needed_closure out)
    set(queue ${ARGN})
    set(files)
    set(seen)
    while(queue)
        list(POP_FRONT queue file)
        list(APPEND files ${file})
        execute_process(COMMAND ${CMAKE_OBJDUMP} -p ${file} OUTPUT_VARIABLE dump ERROR_QUIET)
        if(dump MATCHES "SONAME +([^ \n]+)")
            list(APPEND seen ${CMAKE_MATCH_1})
        endif()
        string(REGEX MATCHALL "NEEDED +[^ \n]+" entries "${dump}")
        foreach(entry IN LISTS entries)
            string(REGEX REPLACE "^NEEDED +" "" soname "${entry}")
            if(NOT soname IN_LIST seen)
                list(APPEND seen ${soname})
                find_library(VELTOR_SONAME_${soname} NAMES ${soname})
                mark_as_advanced(VELTOR_SONAME_${soname})
                if(VELTOR_SONAME_${soname})
                    list(APPEND queue ${VELTOR_SONAME_${soname}})
                endif()
            endif()
        endforeach()
    endwhile()
    set(${out} ${files} PARENT_SCOPE)
endfunction()

# The files, in lookup order, of the libraries that Qt's widget libraries load.
function(veltor_lookup_order out)
    set(qt_files)
    foreach(qt Qt6::Core Qt6::Gui Qt6::Widgets)
        get_target_property(location ${qt} LOCATION)
        list(APPEND qt_files ${location})
    endforeach()
    veltor_needed_closure(loaded ${qt_files})
    set(files)
    foreach(name Qt6Core Qt6Gui stdc++ c icuuc dbus-1 X11 Qt6DBus systemd harfbuzz Qt6Widgets
                 png16 xcb freetype zstd b2 m glib-2.0 fontconfig)
        foreach(file IN LISTS loaded)
            get_filename_component(file_name ${file} NAME)
            if(file_name MATCHES "^(.+)\\.so\\.[0-9.]+$" AND CMAKE_MATCH_1 STREQUAL "lib${name}")
                list(APPEND files ${file})
                break()
            endif()
        endforeach()
    endforeach()
    set(${out} ${files} PARENT_SCOPE)
endfunction()
