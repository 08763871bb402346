# Runs the writer from its command line as a person would and checks what it prints and the
# status it exits with: help and version, command lines it cannot use, and a picture of the
# window with a source open, drawn offscreen.
# Run by CTest with -D WRITER=<program> -D SOURCE=<an example's .toml> -D WORK=<scratch folder>
#   [-D EMULATOR=<what runs it, in a cross build>] -P check_commandline.cmake
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})

include(${CMAKE_CURRENT_LIST_DIR}/../support/expect_run.cmake)
function(expect why status out_pattern err_pattern)
  expect_run("${why}" "${status}" "${out_pattern}" "${err_pattern}"
             ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY
             QT_QPA_PLATFORM=offscreen ${EMULATOR} ${WRITER} ${ARGN})
endfunction()

expect("--version" 0 "^Quillane Writer 0\\.93\n$" "^$" --version)
expect("-v" 0 "^Quillane Writer 0\\.93\n$" "^$" -v)
expect("--help" 0
       "^Usage: [^\n]*quillane-writer(\\.exe)? \\[options\\] \\[FILE\\].*--screenshot.*--question"
       "^$" --help)
expect("an unknown option" 2 "^$" "^quillane-writer: Unknown option 'no-such-option'.*Usage:"
       --no-such-option)
expect("two files" 2 "^$" "one file at most.*Usage:" a.toml b.toml)
expect("a question beyond the eleventh" 2 "^$" "--question takes a number from 1 to 11"
       --question 12 ${SOURCE})

set(png ${WORK}/window.png)
expect("--screenshot" 0 "^$" "" --question 3 --screenshot ${png} ${SOURCE})
if(NOT EXISTS ${png})
  message(SEND_ERROR "--screenshot wrote no picture")
endif()
