# Runs the player from its command line as a person would, without a display, and checks what
# it prints and the status it exits with.
# Run by CTest with -D QUILLANE=<program> -D SNR=<tool>
#   -D SOURCE=<an example's .toml> -D WORK=<scratch folder> [-D EMULATOR=<what runs them, in a
#   cross build>] -P check_commandline.cmake
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})

# Runs the player with the arguments after the expectations and checks its status, standard
# output and standard error against them. The variable window_platform, when set, names the
# platform for the runs that show the window.
include(${CMAKE_CURRENT_LIST_DIR}/../support/expect_run.cmake)
function(expect why status out_pattern err_pattern)
  expect_run("${why}" "${status}" "${out_pattern}" "${err_pattern}"
             ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=LANGUAGE
             --unset=QT_QPA_PLATFORM ${window_platform} ${EMULATOR} ${QUILLANE} ${ARGN})
  set(output "${output}" PARENT_SCOPE)
endfunction()

expect("--version" 0 "^Quillane 0\\.93\n$" "^$" --version)
set(usage "^Usage: [^\n]*quillane(\\.exe)? \\[options\\] \\[FILE\\]")
expect("--help" 0 "${usage}.*--render.*--screenshot.*--question" "^$" --help)
expect("an unknown option" 2 "^$" "Unknown option 'no-such-option'.*Usage:" --no-such-option)
expect("two files without --render" 2 "^$" "one questionnaire file at most.*Usage:" a.snr b.snr)
foreach(question 0 12 -1 three 3x)
  expect("--question ${question}" 2 "^$"
         "(^|\n)quillane: --question takes a number from 1 to 11\n.*Usage:" --question
         "${question}" a.snr)
endforeach()
expect("--question without a file" 2 "^$" "(^|\n)quillane: --question needs a questionnaire file\n"
       --question 3)
expect("--question with --render" 2 "^$" "(^|\n)quillane: --render draws every question" --render
       --question 3 a.snr ${WORK}/pages)
expect("--render without a folder" 2 "^$" "--render takes.*Usage:" --render a.snr)
expect("--render of a missing file" 1 "^$" "(^|\n)quillane: [^\n]*missing\\.snr: [^\n]+\n$" --render
       ${WORK}/missing.snr ${WORK}/missing)

# A questionnaire that fits draws its eleven pages and reports nothing.
get_filename_component(name ${SOURCE} NAME_WE)
execute_process(COMMAND ${EMULATOR} ${SNR} pack ${SOURCE} -o ${WORK}/${name}.snr
                RESULT_VARIABLE packed)
if(NOT packed EQUAL 0)
  message(FATAL_ERROR "snr pack ${SOURCE} failed")
endif()
expect("--render of ${name}" 0 "^$" ".*" --render ${WORK}/${name}.snr ${WORK}/fits)
foreach(page 01 02 03 04 05 06 07 08 09 10 11)
  if(NOT EXISTS ${WORK}/fits/question-${page}.png)
    message(SEND_ERROR "--render drew no question-${page}.png")
  endif()
endforeach()
expect("--render into a folder that cannot be made" 1 "^$"
       "(^|\n)quillane: [^\n]*${name}\\.snr/pages: cannot create the folder\n$" --render
       ${WORK}/${name}.snr ${WORK}/${name}.snr/pages)

# The preview, help and version start no window, so no platform the environment names (an empty
# one, or one of a display that is not there) stops them.
foreach(platform "" xcb wayland)
  set(window_platform QT_QPA_PLATFORM=${platform} WINEQT_QPA_PLATFORM=${platform})
  expect("--render with QT_QPA_PLATFORM=${platform}" 0 "^$" ".*" --render ${WORK}/${name}.snr
         ${WORK}/platform-${platform})
  expect("--version with QT_QPA_PLATFORM=${platform}" 0 "^Quillane 0\\.93\n$" "^$" --version)
  expect("--help with QT_QPA_PLATFORM=${platform}" 0 "^Usage: " "^$" --help)
endforeach()
unset(window_platform)

# Without a display the window is not shown, and one line says why. Windows always has its
# screen.
if(CMAKE_HOST_UNIX AND NOT CMAKE_HOST_APPLE AND NOT EMULATOR)
  set(no_display "^quillane: no display to show the window on: ")
  expect("the window without a display" 1 "^$"
         "${no_display}neither DISPLAY nor WAYLAND_DISPLAY is set\n$" ${WORK}/${name}.snr)
  foreach(platform xcb wayland)
    set(window_platform QT_QPA_PLATFORM=${platform})
    if(platform STREQUAL "xcb")
      set(variable DISPLAY)
    else()
      set(variable WAYLAND_DISPLAY)
    endif()
    expect("the window on ${platform} without a display" 1 "^$"
           "${no_display}QT_QPA_PLATFORM is ${platform} and ${variable} is not set\n$")
  endforeach()
  unset(window_platform)
endif()

# The same with every question text far too long for the page: each one is named.
file(READ ${SOURCE} source)
set(long "A question whose text runs on and on")
foreach(round RANGE 6)
  string(APPEND long ", and on again past the bottom of the page")
endforeach()
string(REGEX REPLACE "(\\[\\[question\\]\\]\ntext = \")[^\"]*" "\\1${long}" source "${source}")
file(WRITE ${WORK}/long.toml "${source}")
execute_process(COMMAND ${EMULATOR} ${SNR} pack ${WORK}/long.toml -o ${WORK}/long.snr
                RESULT_VARIABLE packed)
if(NOT packed EQUAL 0)
  message(FATAL_ERROR "snr pack of the long questions failed")
endif()
expect("--render of long questions" 1 "question 1: its text shows [0-9]+ of [0-9]+ lines\n" ".*"
       --render ${WORK}/long.snr ${WORK}/long)
foreach(question RANGE 1 11)
  if(NOT output MATCHES "(^|\n)question ${question}: its text shows")
    message(SEND_ERROR "--render did not name the long text of question ${question}:\n${output}")
  endif()
endforeach()

# --codepage reads the file's texts in the page it names: one answer too long for its line, read
# in Cyrillic and in Western European, is quoted in the report as each page reads it.
foreach(page 0 437 65001 cyrillic)
  expect("--codepage ${page}" 2 "^$" "(^|\n)quillane: --codepage takes one of the code pages 874, "
         --codepage ${page} ${WORK}/${name}.snr)
endforeach()
if(NOT EMULATOR)  # the report's letters reach a Windows console in its own page
  set(answer "Да, почти всегда, кроме выходных и праздничных дней, когда сплю дольше обычного")
  string(REGEX REPLACE "(\\[\\[question\\]\\]\ntext = \"[^\"]*\"\nanswers = \\[\n *\\{ text = \")[^\"]*"
         "\\1${answer}" source "codepage = 1251\n${source}")
  file(WRITE ${WORK}/cyrillic.toml "${source}")
  execute_process(COMMAND ${SNR} pack ${WORK}/cyrillic.toml -o ${WORK}/cyrillic.snr
                  RESULT_VARIABLE packed)
  if(NOT packed EQUAL 0)
    message(FATAL_ERROR "snr pack of the Cyrillic answer failed")
  endif()
  expect("--codepage 1251" 1 "question 1, answer 1: shows \"Да, почти [^\n]*\" of \"${answer}\"\n"
         ".*" --codepage 1251 --render ${WORK}/cyrillic.snr ${WORK}/cyrillic-1251)
  expect("--codepage 1252" 1 "question 1, answer 1: shows \"Äà, ïî÷òè [^\n]*\" of \"Äà, "
         ".*" --codepage 1252 --render ${WORK}/cyrillic.snr ${WORK}/cyrillic-1252)
endif()

# A file named on the command line is on show when the window is first drawn: the picture of the
# window differs from the one of the empty start and from the one of a failed load (the panel).
set(window_platform QT_QPA_PLATFORM=offscreen WINEQT_QPA_PLATFORM=offscreen)
expect("--screenshot at the start" 0 "^$" ".*" --screenshot ${WORK}/start.png)
expect("--screenshot with a missing file" 0 "^$" ".*" --screenshot ${WORK}/failed.png
       ${WORK}/missing.snr)
expect("--screenshot with a file" 0 "^$" ".*" --screenshot ${WORK}/loaded.png ${WORK}/${name}.snr)
expect("--screenshot with a file at question 1" 0 "^$" ".*" --screenshot ${WORK}/first.png
       --question 1 ${WORK}/${name}.snr)
expect("--screenshot with a file at question 7" 0 "^$" ".*" --screenshot ${WORK}/seventh.png
       --question 7 ${WORK}/${name}.snr)
expect("--screenshot into a missing folder" 1 "^$"
       "(^|\n)quillane: [^\n]*no-folder/window\\.png: cannot write the picture \\([^)\n]+\\)\n$"
       --screenshot ${WORK}/no-folder/window.png)
foreach(other start failed seventh)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WORK}/${other}.png
                          ${WORK}/loaded.png RESULT_VARIABLE differs)
  if(NOT differs EQUAL 1)
    message(SEND_ERROR "the file named on the command line is not on show (${other}.png)")
  endif()
endforeach()
# --question 1 is the start without it; any other question is another page.
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WORK}/first.png ${WORK}/loaded.png
                RESULT_VARIABLE differs)
if(NOT differs EQUAL 0)
  message(SEND_ERROR "--question 1 does not open the file at its first question")
endif()

# A questionnaire file's texts are read in the system's code page when --codepage names none: on
# Linux the page of the locale. Under a Russian and a Japanese locale, snr unpacks the texts in
# that page, and the player shows the file as --codepage with that page shows it in another
# locale, and not as the default page does. (Under Wine the page is Wine's, not the locale's.)
if(NOT EMULATOR)
  get_filename_component(examples ${SOURCE} DIRECTORY)
  # name|locale|its page|the title as that page reads it
  foreach(entry "sleep-ru|ru_RU.UTF-8|1251|Ваш сон" "morning-ja|ja_JP.UTF-8|932|朝の習慣チェック")
    string(REPLACE "|" ";" fields "${entry}")
    list(GET fields 0 example)
    list(GET fields 1 locale)
    list(GET fields 2 page)
    list(GET fields 3 title)
    expect_run("snr unpack of ${example}.snr under ${locale}" 0
               "(^|\n)codepage = ${page} [^\n]*\ntitle = \"${title}\"\n" "^$"
               ${CMAKE_COMMAND} -E env LC_ALL=${locale} ${SNR} unpack ${examples}/${example}.snr
               -o -)
    foreach(run "system|${locale}|" "named|C.UTF-8|--codepage;${page}"
            "default|C.UTF-8|--codepage;1252")
      string(REPLACE "|" ";" fields "${run}")
      list(GET fields 0 how)
      list(GET fields 1 run_locale)
      list(SUBLIST fields 2 -1 options)
      set(window_platform QT_QPA_PLATFORM=offscreen LC_ALL=${run_locale})
      expect("${example}.snr under ${run_locale} ${options}" 0 "^$" ".*" ${options} --question 1
             --screenshot ${WORK}/${example}-${how}.png ${examples}/${example}.snr)
      file(SHA256 ${WORK}/${example}-${how}.png ${how}_picture)
    endforeach()
    if(NOT system_picture STREQUAL named_picture OR system_picture STREQUAL default_picture)
      message(SEND_ERROR "quillane ${example}.snr under ${locale} does not show its texts in "
                         "code page ${page}")
    endif()
  endforeach()
  unset(window_platform)
endif()
