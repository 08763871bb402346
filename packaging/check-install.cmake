# Installs the build into a scratch prefix and checks that everything a desktop and a
# packager need is in its place: both programs, the menu entry and the icon it names in every
# size, the metainfo, the manual pages, the third-party notices and every example questionnaire.
# Run as: cmake -D BUILD_DIR=... -D PROGRAMS=,quillane,snr -D PREFIX=... -D DATADIR=... -D BINDIR=... -D MANDIR=...
#         -D EXAMPLES=... -P check-install.cmake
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
    ${MANDIR}/man1/quillane.1.gz
    ${MANDIR}/man1/snr.1.gz
    ${DATADIR}/doc/quillane/THIRD-PARTY-NOTICES)
string(REPLACE "," ";" programs "${PROGRAMS}")
foreach(program IN LISTS programs)
  if(program)
    list(APPEND expected ${BINDIR}/${program})
  endif()
endforeach()
foreach(size 16 32 48 128 256)
  list(APPEND expected ${DATADIR}/icons/hicolor/${size}x${size}/apps/org.quillane.Quillane.png)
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

# The menu entry must name the icon that was installed and a program that was.
file(STRINGS ${PREFIX}/${DATADIR}/applications/org.quillane.Quillane.desktop entry)
foreach(line "Icon=org.quillane.Quillane" "Exec=quillane")
  if(NOT line IN_LIST entry)
    message(FATAL_ERROR "the desktop entry lacks the line ${line}")
  endif()
endforeach()
list(LENGTH expected count)
message(STATUS "${count} installed files in place")
