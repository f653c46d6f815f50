# Writes the translators' template OUT from the program's texts (view/texts.cpp), its desktop
# entry and its AppStream metadata, run from the source folder:
#   cmake -DXGETTEXT=xgettext -DITS=metainfo.its -DVERSION=1.6 -DBUGS=address -DOUT=file
#         -P po/make_template.cmake
set(common ${XGETTEXT} --from-code=UTF-8 --add-comments=TRANSLATORS --package-name=Veltor
    --package-version=${VERSION} --msgid-bugs-address=${BUGS} -o ${OUT})
set(data data/org.example.veltor.Veltor)
foreach(step IN ITEMS
        "--language=C++;--keyword=N_;--keyword=NN_:1,2;view/texts.cpp"
        "-j;--language=Desktop;${data}.desktop.in"
        "-j;--its=${ITS};${data}.metainfo.xml.in")
    execute_process(COMMAND ${common} ${step} RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR "xgettext could not read the texts (${step})")
    endif()
endforeach()
