# Runs both programs from their command lines in a table of languages and checks which one their
# help speaks: the system's languages (LANGUAGE) followed through the list to the first one
# spoken or English, the writer's setting over the system, and --language over both. The help
# speaks what the window would: it is read after the same choice.
# Run by CTest with -D WRITER=<program> -D PLAYER=<program> -D WORK=<scratch folder>
#   [-D EMULATOR=<what runs them, in a cross build>] -P check_language.cmake
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
include(${CMAKE_CURRENT_LIST_DIR}/../support/expect_run.cmake)

set(english "Show this help and exit\\.")
set(german "Diese Hilfe anzeigen und beenden\\.")
set(pseudo "\\[Šĥöŵ ţĥîš ĥéļþ åñđ éẋîţ\\. ~+\\]")
set(settings ${WORK}/config/Quillane/Quillane\ Writer.ini)

# program|the system's languages|the writer's setting|arguments|the help's language
set(cases
    "WRITER|de||--help|german"
    "WRITER|fr:de_AT:en||--help|german"
    "WRITER|en_GB:de||--help|english"
    "WRITER|fr||--help|english"
    "WRITER|de||--language,en,--help|english"
    "WRITER|||--language=de,--help|german"
    "WRITER|de|pseudo|--help|pseudo"
    "WRITER|de|pseudo|--language,de,--help|german"
    "WRITER|de|en|--help|english"
    "PLAYER|de||--help|german"
    "PLAYER|de||--language,pseudo,--help|pseudo"
    "PLAYER|fr||--language,de,--help|german")
foreach(entry IN LISTS cases)
  string(REPLACE "|" ";" fields "${entry}")
  list(GET fields 0 program)
  list(GET fields 1 system)
  list(GET fields 2 setting)
  list(GET fields 3 arguments)
  list(GET fields 4 language)
  string(REPLACE "," ";" arguments "${arguments}")
  file(REMOVE ${settings})
  if(setting)
    file(WRITE ${settings} "[General]\nlanguage=${setting}\n")
  endif()
  expect_run("${program} with LANGUAGE=${system}, setting '${setting}', ${arguments}" 0
             "${${language}}" "^$"
             ${CMAKE_COMMAND} -E env --unset=LC_ALL --unset=LC_MESSAGES LANG=C.UTF-8
             LANGUAGE=${system} XDG_CONFIG_HOME=${WORK}/config ${EMULATOR} ${${program}}
             ${arguments})
endforeach()

# A language neither program speaks is a usage error, told in the system's language.
expect_run("--language xx" 2 "^$" "--language nimmt eine der Sprachen en, de, pseudo"
           ${CMAKE_COMMAND} -E env --unset=LC_ALL LANG=C.UTF-8 LANGUAGE=de ${EMULATOR} ${WRITER}
           --language xx)
