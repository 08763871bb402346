# Builds a MIME database from the questionnaire file type alone, in a scratch folder, and checks
# that update-mime-database takes it without a word and that the type's glob matches in any
# letter case.
# Run as: cmake -D UPDATE_MIME_DATABASE=... -D PACKAGE=.../org.quillane.Quillane.xml
#         -D FOLDER=... -P check-mime.cmake
cmake_minimum_required(VERSION 3.25)
set(type application/x-quillane-questionnaire)
file(REMOVE_RECURSE ${FOLDER})
file(COPY ${PACKAGE} DESTINATION ${FOLDER}/packages)
# The tool reports a folder outside the data folders a desktop searches; this one is meant to be.
get_filename_component(data ${FOLDER} DIRECTORY)
execute_process(COMMAND ${CMAKE_COMMAND} -E env XDG_DATA_DIRS=${data} XDG_DATA_HOME=${data}
                        ${UPDATE_MIME_DATABASE} ${FOLDER}
                RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT result EQUAL 0 OR NOT "${out}${err}" STREQUAL "")
  message(FATAL_ERROR "update-mime-database refused the file type (${result}):\n${out}${err}")
endif()
if(NOT EXISTS ${FOLDER}/${type}.xml)
  message(FATAL_ERROR "the database has no entry for ${type}")
endif()
# A glob marked ",cs" would match only lower case; a plain one matches any case.
file(STRINGS ${FOLDER}/globs2 globs REGEX ":${type}:")
if(NOT globs MATCHES "^[0-9]+:application/x-quillane-questionnaire:\\*\\.snr$")
  message(FATAL_ERROR "the glob of ${type} is not *.snr in any case: ${globs}")
endif()
file(STRINGS ${FOLDER}/icons named REGEX "^${type}:")
if(NOT named STREQUAL "${type}:application-x-quillane-questionnaire")
  message(FATAL_ERROR "the type names no icon of its own: ${named}")
endif()
message(STATUS "${type}: ${globs}")
