# Runs the writer from its command line as a person would and checks what it prints and the
# status it exits with: help and version, command lines it cannot use, a picture of the window
# with a source open, drawn offscreen, and PDFs of the form and the key, written with no display
# and read back by poppler's pdftotext (the build machine's, also in a cross build).
# Run by CTest with -D WRITER=<program> -D SOURCE=<an example's .toml> -D EXAMPLES=<the examples'
#   folder> -D WORK=<scratch folder> [-D EMULATOR=<what runs it, in a cross build>]
#   -P check_commandline.cmake
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})

include(${CMAKE_CURRENT_LIST_DIR}/../support/expect_run.cmake)
# A session's folder for runtime files, as a desktop gives every program (Qt warns without one).
set(runtime ${WORK}/runtime)
file(MAKE_DIRECTORY ${runtime})
file(CHMOD ${runtime} PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
# LOCALE is the locale of the writer's characters, and with it the system's code page.
set(LOCALE C.UTF-8)
function(expect why status out_pattern err_pattern)
  expect_run("${why}" "${status}" "${out_pattern}" "${err_pattern}"
             ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=LC_ALL
             --unset=LANGUAGE
             LANG=C.UTF-8 LC_CTYPE=${LOCALE} QT_QPA_PLATFORM=offscreen
             XDG_RUNTIME_DIR=${runtime} ${EMULATOR} ${WRITER} ${ARGN})
endfunction()

expect("--version" 0 "^Quillane Writer 0\\.93\n$" "^$" --version)
expect("-v" 0 "^Quillane Writer 0\\.93\n$" "^$" -v)
expect("--help" 0
       "^Usage: [^\n]*quillane-writer(\\.exe)? \\[options\\] \\[FILE\\].*--screenshot.*--question.*--pdf <out.pdf>.*--key"
       "^$" --help)
expect("an unknown option" 2 "^$" "^quillane-writer: Unknown option 'no-such-option'.*Usage:"
       --no-such-option)
expect("two files" 2 "^$" "one file at most.*Usage:" a.toml b.toml)
expect("a question beyond the eleventh" 2 "^$" "--question takes a number from 1 to 11"
       --question 12 ${SOURCE})
expect("a code page that is none" 2 "^$" "--codepage takes one of the code pages 874, 932, "
       --codepage 1234 ${SOURCE})

set(png ${WORK}/window.png)
expect("--screenshot" 0 "^$" "" --question 3 --screenshot ${png} ${SOURCE})
if(NOT EXISTS ${png})
  message(SEND_ERROR "--screenshot wrote no picture")
endif()

# A questionnaire file named on the command line opens with nobody asked which page its texts
# are in: in the one --codepage names, else in the system's. Either way the window shows what it
# shows of the file's source, to the pixel. A Windows program takes its page from Windows, not
# from the locale, so a cross build leaves the system's page to Linux.
expect("--screenshot of a source" 0 "^$" "" --question 2 --screenshot ${WORK}/source.png
       ${EXAMPLES}/rest-vi.toml)
file(SHA256 ${WORK}/source.png source_picture)
set(snr_pictures "--codepage 1258|C.UTF-8|--codepage,1258")
if(NOT EMULATOR)
  list(APPEND snr_pictures "the system's page|vi_VN.UTF-8|")
endif()
foreach(entry IN LISTS snr_pictures)
  string(REPLACE "|" ";" fields "${entry}")
  list(GET fields 0 name)
  list(GET fields 1 LOCALE)
  list(SUBLIST fields 2 -1 options)
  string(REPLACE "," ";" options "${options}")
  set(picture ${WORK}/snr-${LOCALE}.png)
  expect("--screenshot of a .snr in ${name}" 0 "^$" "" ${options} --question 2 --screenshot
         ${picture} ${EXAMPLES}/rest-vi.snr)
  file(SHA256 ${picture} snr_picture)
  if(NOT snr_picture STREQUAL source_picture)
    message(SEND_ERROR "--screenshot of a .snr in ${name} does not show what its source shows")
  endif()
endforeach()
set(LOCALE C.UTF-8)
# Nothing to show: the reason (after what Qt may say of the offscreen platform), status 1 and
# no picture.
expect("--screenshot of a missing file" 1 "^$" "(^|\n)quillane-writer: [^\n]*no-such\\.snr[^\n]*\n$"
       --screenshot ${WORK}/missing.png ${WORK}/no-such.snr)
if(EXISTS ${WORK}/missing.png)
  message(SEND_ERROR "--screenshot of a missing file wrote a picture")
endif()

# PDFs. Each example gives back its texts, in its own script: the title, a question and one of
# its answers, and in the key that answer's points (on a page written from the right they stand
# before the answer, so there only the texts are checked) and a band's text. pdftotext marks
# where a text runs from the right (U+202A to U+202E), and only letters are compared: blanks
# and line breaks are the layout's. Windows has fonts for Japanese that Wine lacks, so a cross
# build leaves Japanese to Linux.
find_program(PDFTOTEXT pdftotext REQUIRED)
function(expect_pdf_texts why pdf)
  execute_process(COMMAND ${PDFTOTEXT} -layout -enc UTF-8 ${pdf} - OUTPUT_VARIABLE text
                  RESULT_VARIABLE got)
  string(ASCII 12 page_break)
  string(REGEX REPLACE "[ \t\r\n${page_break}]" "" text "${text}")
  foreach(mark "‪" "‫" "‬" "‭" "‮")
    string(REPLACE "${mark}" "" text "${text}")
  endforeach()
  set(from 0)
  foreach(wanted IN LISTS ARGN)
    string(REGEX REPLACE "[ \t\r\n]" "" wanted "${wanted}")
    string(SUBSTRING "${text}" ${from} -1 rest)
    string(FIND "${rest}" "${wanted}" at)
    if(NOT got EQUAL 0 OR at EQUAL -1)
      message(SEND_ERROR "${why}: \"${wanted}\" is not in the PDF's text after what came "
                         "before it:\n${text}")
      return()
    endif()
    string(LENGTH "${wanted}" length)
    math(EXPR from "${from} + ${at} + ${length}")
  endforeach()
endfunction()

# The questionnaire file of each, its texts read in the system's page where no --codepage names
# one, gives back the same texts in the form when the locale's page is the file's (on Linux; in a
# cross build the page is Wine's, not the locale's).
# name|a locale of its page|title|question|answer|its points|band
set(pdf_examples
    "sleep-ru|ru_RU.UTF-8|Ваш сон|Сколько часов вы обычно спите в будние дни?|Меньше 5|0|Вы спите хорошо. Так держать!"
    "habits-he|he_IL.UTF-8|הרגלי יום יום|כמה כוסות מים אתה שותה ביום?|פחות משתיים||ההרגלים שלך מצוינים. המשך כך!")
if(NOT EMULATOR)
  list(APPEND pdf_examples
       "morning-ja|ja_JP.UTF-8|朝の習慣チェック|起きてから最初にすることは何ですか？|カーテンを開ける|3|すばらしい朝の習慣です。")
endif()
foreach(entry IN LISTS pdf_examples)
  string(REPLACE "|" ";" fields "${entry}")
  list(GET fields 0 name)
  list(GET fields 1 locale)
  list(SUBLIST fields 2 3 texts)
  list(GET fields 5 points)
  list(GET fields 6 band)
  expect("--pdf of ${name}" 0 "^$" "^$" --pdf ${WORK}/${name}-form.pdf ${EXAMPLES}/${name}.toml)
  expect_pdf_texts("the form of ${name}" ${WORK}/${name}-form.pdf ${texts})
  expect("--pdf --key of ${name}" 0 "^$" "^$" --pdf ${WORK}/${name}-key.pdf --key
         ${EXAMPLES}/${name}.toml)
  expect_pdf_texts("the key of ${name}" ${WORK}/${name}-key.pdf ${texts} ${points} ${band})
  if(NOT EMULATOR)
    set(LOCALE ${locale})
    expect("--pdf of ${name}.snr under ${locale}" 0 "^$" "^$" --pdf ${WORK}/${name}-snr.pdf
           ${EXAMPLES}/${name}.snr)
    expect_pdf_texts("the form of ${name}.snr under ${locale}" ${WORK}/${name}-snr.pdf ${texts})
    set(LOCALE C.UTF-8)
  endif()
endforeach()

# Files that cannot be read or written: status 1 and the reason, naming the file; nothing written.
expect("--pdf of a missing file" 1 "^$" "^quillane-writer: [^\n]*no-such\\.toml[^\n]*\n$"
       --pdf ${WORK}/missing.pdf ${WORK}/no-such.toml)
if(EXISTS ${WORK}/missing.pdf)
  message(SEND_ERROR "--pdf of a missing file wrote a PDF")
endif()
file(MAKE_DIRECTORY ${WORK}/folder.pdf)
expect("--pdf to a folder" 1 "^$" "^quillane-writer: [^\n]*folder\\.pdf[^\n]*\n$"
       --pdf ${WORK}/folder.pdf ${SOURCE})
expect("--pdf into a folder that does not exist" 1 "^$"
       "^quillane-writer: [^\n]*none[^\n]*does not exist\n$" --pdf ${WORK}/none/out.pdf ${SOURCE})
# Targets that would lose a file: the file the PDF is made from, by any name or link to it, and
# a file that is not a PDF. Each is refused with status 1 and the reason naming it, and left
# byte for byte as it was. target|FILE|what the message says
configure_file(${SOURCE} ${WORK}/kept/source.toml COPYONLY)
configure_file(${SOURCE} ${WORK}/kept/other.toml COPYONLY)
file(CREATE_LINK ${WORK}/kept/source.toml ${WORK}/kept/hard.pdf)
file(CREATE_LINK ${WORK}/kept/source.toml ${WORK}/kept/soft.pdf SYMBOLIC)
file(WRITE ${WORK}/kept/notes.pdf "notes, not a PDF")
set(lost_targets
    "source.toml|source.toml|is the file the PDF is made from"
    "../kept/./source.toml|source.toml|is the file the PDF is made from"
    "hard.pdf|source.toml|is the file the PDF is made from"
    "soft.pdf|source.toml|is the file the PDF is made from"
    "other.toml|source.toml|is not a PDF"
    "notes.pdf|source.toml|is not a PDF")
foreach(row IN LISTS lost_targets)
  string(REPLACE "|" ";" fields "${row}")
  list(GET fields 0 target)
  list(GET fields 1 from)
  list(GET fields 2 reason)
  foreach(kind form key)
    set(key_option)
    if(kind STREQUAL "key")
      set(key_option --key)
    endif()
    file(SHA256 ${WORK}/kept/${target} before)
    string(REGEX REPLACE "([.+])" "\\\\\\1" shown "${target}")
    expect("--pdf ${key_option} over ${target}" 1 "^$"
           "^quillane-writer: [^\n]*${shown} ${reason} and was left as it is[^\n]*\n$"
           --pdf ${WORK}/kept/${target} ${key_option} ${WORK}/kept/${from})
    file(SHA256 ${WORK}/kept/${target} after)
    if(NOT before STREQUAL after)
      message(SEND_ERROR "--pdf ${key_option} over ${target} changed it")
    endif()
  endforeach()
endforeach()
# An empty file holds nothing and may become the PDF, as a PDF may be replaced.
file(WRITE ${WORK}/kept/empty.pdf "")
expect("--pdf over an empty file" 0 "^$" "^$" --pdf ${WORK}/kept/empty.pdf ${WORK}/kept/source.toml)
expect("--pdf over a PDF" 0 "^$" "^$" --pdf ${WORK}/kept/empty.pdf --key ${WORK}/kept/source.toml)

# A file that may not be written (as root every file may be, so there it is only the folder's
# rows above).
execute_process(COMMAND id -u OUTPUT_VARIABLE user OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT user STREQUAL "0")
  file(MAKE_DIRECTORY ${WORK}/locked)
  file(WRITE ${WORK}/locked/out.pdf "kept")
  file(CHMOD ${WORK}/locked PERMISSIONS OWNER_READ OWNER_EXECUTE)
  expect("--pdf to a read-only folder" 1 "^$" "^quillane-writer: [^\n]*out\\.pdf[^\n]*\n$"
         --pdf ${WORK}/locked/out.pdf ${SOURCE})
  file(CHMOD ${WORK}/locked PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
  file(READ ${WORK}/locked/out.pdf kept)
  if(NOT kept STREQUAL "kept")
    message(SEND_ERROR "--pdf to a read-only folder changed the file there")
  endif()
endif()

# Command lines it cannot use: status 2.
expect("--key without --pdf" 2 "^$" "--key needs --pdf.*Usage:" --key ${SOURCE})
expect("--pdf without a file" 2 "^$" "--pdf needs a FILE to write.*Usage:" --pdf ${WORK}/x.pdf)
expect("--pdf with --screenshot" 2 "^$" "--pdf opens no window.*Usage:"
       --pdf ${WORK}/x.pdf --screenshot ${WORK}/x.png ${SOURCE})
