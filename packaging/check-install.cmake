# Installs the build into a scratch prefix and checks that everything a desktop and a
# packager need is in its place: the programs (with their bash completion, and the writer's menu
# entry, metainfo, icon, manual page and help with its pictures when it is built), the menu
# entry and the icon it names in every size, the questionnaire file type and its icon, the
# metainfo, the manual pages, the copyright and changelog (and the third-party notices where the
# tree has them) and every example questionnaire. Then it builds the MIME and menu caches in the
# prefix, as the package triggers do on a system, and asks xdg-mime which program opens
# questionnaires there.
# Run as: cmake -D BUILD_DIR=... -D PROGRAMS=,quillane,snr -D PREFIX=... -D DATADIR=... -D BINDIR=... -D MANDIR=...
#         -D DOCDIR=... -D NOTICES=... -D EXAMPLES=... -D UPDATE_MIME_DATABASE=...
#         -D UPDATE_DESKTOP_DATABASE=... -D XDG_MIME=... -P check-install.cmake
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${result}")
endif()

set(expected
    ${DATADIR}/applications/org.quillane.Quillane.desktop
    ${DATADIR}/metainfo/org.quillane.Quillane.metainfo.xml
    ${DATADIR}/mime/packages/org.quillane.Quillane.xml
    ${MANDIR}/man1/quillane.1.gz
    ${MANDIR}/man1/snr.1.gz
    ${DOCDIR}/copyright
    ${DOCDIR}/changelog.gz)
if(EXISTS ${NOTICES})
  list(APPEND expected ${DOCDIR}/THIRD-PARTY-NOTICES)
endif()
string(REPLACE "," ";" programs "${PROGRAMS}")
foreach(program IN LISTS programs)
  if(program STREQUAL "quillane-writer")
    # The writer takes only a file and the options every program has: no completion of its own.
    list(APPEND expected ${BINDIR}/${program} ${DATADIR}/applications/org.quillane.Writer.desktop
         ${DATADIR}/metainfo/org.quillane.Writer.metainfo.xml ${MANDIR}/man1/${program}.1.gz
         ${DATADIR}/quillane/docs/writer.md ${DATADIR}/quillane/docs/writer-question.png
         ${DATADIR}/quillane/docs/writer-results.png ${DATADIR}/quillane/docs/writer-form.png
         ${DATADIR}/quillane/docs/writer-key.png)
    foreach(size 16 32 48 128 256)
      list(APPEND expected ${DATADIR}/icons/hicolor/${size}x${size}/apps/org.quillane.Writer.png)
    endforeach()
  elseif(program)
    list(APPEND expected ${BINDIR}/${program} ${DATADIR}/bash-completion/completions/${program})
  endif()
endforeach()
foreach(size 16 32 48 128 256)
  list(APPEND expected ${DATADIR}/icons/hicolor/${size}x${size}/apps/org.quillane.Quillane.png
       ${DATADIR}/icons/hicolor/${size}x${size}/mimetypes/application-x-quillane-questionnaire.png)
endforeach()
file(GLOB examples RELATIVE ${EXAMPLES} ${EXAMPLES}/*.snr ${EXAMPLES}/*.toml)
if(NOT examples)
  message(FATAL_ERROR "no example questionnaires in ${EXAMPLES}")
endif()
foreach(example IN LISTS examples)
  list(APPEND expected ${DATADIR}/quillane/examples/${example})
endforeach()

set(missing "")
foreach(path IN LISTS expected)
  if(NOT EXISTS ${PREFIX}/${path})
    list(APPEND missing ${path})
  endif()
endforeach()
if(missing)
  list(JOIN missing "\n  " missing)
  message(FATAL_ERROR "missing after install:\n  ${missing}")
endif()

# The writer's help shows its pictures from its own folder: each must be installed beside it.
set(help ${PREFIX}/${DATADIR}/quillane/docs/writer.md)
if(EXISTS ${help})
  file(READ ${help} guide)
  # Without the closing bracket of the link: a bracket in a list's items keeps CMake from
  # splitting the list.
  string(REGEX MATCHALL "\\([^()/ \n]+\\.png\\)" pictures "${guide}")
  if(NOT pictures)
    message(FATAL_ERROR "the writer's help shows no pictures: is ${help} the guide?")
  endif()
  foreach(picture IN LISTS pictures)
    string(REGEX REPLACE "^\\((.*)\\)$" "\\1" picture "${picture}")
    if(NOT EXISTS "${PREFIX}/${DATADIR}/quillane/docs/${picture}")
      message(FATAL_ERROR "the writer's help shows ${picture}, which is not installed beside it")
    endif()
  endforeach()
endif()

# The menu entry must name the icon that was installed and a program that was, which it hands
# the questionnaire file it is asked to open.
file(STRINGS ${PREFIX}/${DATADIR}/applications/org.quillane.Quillane.desktop entry)
foreach(line "Icon=org.quillane.Quillane" "Exec=quillane %f"
        "MimeType=application/x-quillane-questionnaire;")
  if(NOT line IN_LIST entry)
    message(FATAL_ERROR "the desktop entry lacks the line ${line}")
  endif()
endforeach()

# The default program for questionnaires, as a desktop that sees only this prefix finds it.
set(share ${PREFIX}/${DATADIR})
set(empty ${PREFIX}/no-settings)
file(MAKE_DIRECTORY ${empty})
execute_process(COMMAND ${UPDATE_MIME_DATABASE} ${share}/mime RESULT_VARIABLE mime_result)
execute_process(COMMAND ${UPDATE_DESKTOP_DATABASE} ${share}/applications
                RESULT_VARIABLE desktop_result)
if(NOT mime_result EQUAL 0 OR NOT desktop_result EQUAL 0)
  message(FATAL_ERROR "the MIME or menu cache could not be built in ${share}")
endif()
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env XDG_DATA_DIRS=${share} XDG_DATA_HOME=${empty}
          XDG_CONFIG_HOME=${empty} XDG_CONFIG_DIRS=${empty} --unset=XDG_CURRENT_DESKTOP
          --unset=DESKTOP_SESSION --unset=KDE_FULL_SESSION --unset=GNOME_DESKTOP_SESSION_ID
          ${XDG_MIME} query default application/x-quillane-questionnaire
  RESULT_VARIABLE query_result OUTPUT_VARIABLE default OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT default STREQUAL "org.quillane.Quillane.desktop")
  message(FATAL_ERROR "xdg-mime names \"${default}\" (${query_result}) to open questionnaires")
endif()

list(LENGTH expected count)
message(STATUS "${count} installed files in place; questionnaires open with ${default}")
