# Shows that check-version.cmake catches the slips a release can make: for each case it copies
# the three files into a scratch folder, makes one change, and expects the check to fail with
# the message that names the slip.
# Run as: cmake -D VERSION=... -D CHANGELOG=... -D METAINFO=... -D DEBIAN_CHANGELOG=...
#         -D SCRATCH=... -P check-version-slips.cmake
cmake_minimum_required(VERSION 3.25)
set(check ${CMAKE_CURRENT_LIST_DIR}/check-version.cmake)
set(failures 0)

# slip(WHY FILE FROM TO EXPECTED [VERSION]): FILE is CHANGELOG, METAINFO, DEBIAN_CHANGELOG or
# NONE; the regular expression FROM must match in it and is replaced by TO; the check is given
# VERSION (default: the real one) and must fail with a message matching EXPECTED.
function(slip why file from to expected)
  set(version ${VERSION})
  if(ARGC GREATER 5)
    set(version ${ARGV5})
  endif()
  set(dir ${SCRATCH}/${why})
  file(REMOVE_RECURSE ${dir})
  file(MAKE_DIRECTORY ${dir})
  foreach(name CHANGELOG METAINFO DEBIAN_CHANGELOG)
    get_filename_component(base ${${name}} NAME)
    set(copy_${name} ${dir}/${base})
    file(READ ${${name}} text)
    if(name STREQUAL file)
      if(NOT text MATCHES "${from}")
        message(SEND_ERROR "${why}: nothing in ${${name}} matches \"${from}\"")
      endif()
      string(REGEX REPLACE "${from}" "${to}" text "${text}")
    endif()
    file(WRITE ${copy_${name}} "${text}")
  endforeach()
  execute_process(COMMAND ${CMAKE_COMMAND} -D VERSION=${version}
                          -D CHANGELOG=${copy_CHANGELOG} -D METAINFO=${copy_METAINFO}
                          -D DEBIAN_CHANGELOG=${copy_DEBIAN_CHANGELOG} -P ${check}
                  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
  string(REGEX REPLACE "[ \n]+" " " out "${out}")
  if(result EQUAL 0)
    message(SEND_ERROR "${why}: the check passed")
  elseif(NOT out MATCHES "${expected}")
    message(SEND_ERROR "${why}: the check failed without \"${expected}\":\n${out}")
  else()
    message(STATUS "${why}: caught")
  endif()
endfunction()

slip(cmake-version-newer NONE "" "" "CMake states version ${VERSION}\\.1, but" ${VERSION}.1)
slip(metainfo-version METAINFO "version=\"${VERSION}\"" "version=\"${VERSION}.1\""
     "the releases of .*metainfo.xml .* differ")
slip(metainfo-date METAINFO "date=\"" "date=\"1" "the releases of .*metainfo.xml .* differ")
slip(debian-version DEBIAN_CHANGELOG "quillane \\(${VERSION}\\)" "quillane (${VERSION}-1)"
     "the releases of .*changelog .* differ")
slip(debian-date DEBIAN_CHANGELOG "(  [A-Z][a-z][a-z], )[0-9]+" "\\100"
     "the releases of .*changelog .* differ")
slip(changelog-heading CHANGELOG "## \\[${VERSION}\\] - " "## [${VERSION}] "
     "a release heading is not")
slip(changelog-extra-release CHANGELOG "## \\[${VERSION}\\] - "
     "## [9.9] - 2999-01-01\n\n## [${VERSION}] - " "the releases of .*metainfo.xml .* differ")
