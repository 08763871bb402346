# Reads back what a built Windows program carries: a 64-bit program of the given subsystem that
# needs no DLL beyond Windows' own (Qt and the C++ runtime are linked in), and, when asked, the
# player's icon and version block, read from the resources of the .exe itself.
# Run by CTest with -DEXE=<program> -DOBJDUMP=<objdump> -DOBJCOPY=<objcopy> -DSUBSYSTEM=<"Windows
# GUI" or "Windows CUI"> [-DVERSION_BLOCK=ON] -DWORK=<scratch folder>.
execute_process(COMMAND ${OBJDUMP} -p ${EXE} OUTPUT_VARIABLE headers RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${OBJDUMP} cannot read ${EXE}")
endif()
if(NOT headers MATCHES "file format pei-x86-64")
  message(FATAL_ERROR "${EXE} is not a 64-bit Windows program")
endif()
if(NOT headers MATCHES "Subsystem[\t ]+[0-9a-f]+[\t ]+\\(${SUBSYSTEM}\\)")
  message(FATAL_ERROR "${EXE} is not a ${SUBSYSTEM} program")
endif()
string(REGEX MATCHALL "DLL Name: [^\n]+" dlls "${headers}")
foreach(dll ${dlls})
  string(REPLACE "DLL Name: " "" dll "${dll}")
  string(TOLOWER "${dll}" dll)
  if(dll MATCHES "^(qt|lib|mingw)")
    message(FATAL_ERROR "${EXE} needs ${dll} beside it, which Windows does not have")
  endif()
endforeach()

if(NOT VERSION_BLOCK)
  return()
endif()
file(MAKE_DIRECTORY ${WORK})
get_filename_component(name ${EXE} NAME_WE)
set(resources ${WORK}/${name}.rsrc)
execute_process(COMMAND ${OBJCOPY} -O binary --only-section=.rsrc ${EXE} ${resources}
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${EXE} has no resources")
endif()
file(READ ${resources} bytes HEX)

# Resource texts are UTF-16: each ASCII character is followed by a zero byte.
function(utf16 text out)
  string(HEX "${text}" hex)
  string(REGEX REPLACE "(..)" "\\100" hex "${hex}")
  set(${out} "${hex}" PARENT_SCOPE)
endfunction()
# A string-table entry: its key, padding to a 32-bit boundary, then its value.
foreach(entry "FileVersion=1.00" "ProductVersion=1.00" "OriginalFilename=quillane.exe")
  string(REPLACE "=" ";" pair "${entry}")
  list(GET pair 0 key)
  list(GET pair 1 value)
  utf16("${key}" key_hex)
  utf16("${value}" value_hex)
  if(NOT bytes MATCHES "${key_hex}0000(0000)?${value_hex}0000")
    message(FATAL_ERROR "${EXE}: the version block lacks ${key} \"${value}\"")
  endif()
endforeach()
utf16("040904B0" table_hex)
utf16("Translation" translation_hex)
if(NOT bytes MATCHES "${table_hex}" OR NOT bytes MATCHES "${translation_hex}0000(0000)?0904b004")
  message(FATAL_ERROR "${EXE}: the version block is not for US English, Unicode (040904B0)")
endif()
# The fixed part: its signature 0xFEEF04BD, its structure version, then the file and product
# versions, each two 32-bit halves: 1.0 and 0.0.
if(NOT bytes MATCHES "bd04effe00000100(0000010000000000)(0000010000000000)")
  message(FATAL_ERROR "${EXE}: the fixed version is not 1.0.0.0")
endif()
# The icon: a group of icon images (a header, then 14 bytes an image), one of them 32 x 32
# pixels with 16 colours.
string(REPEAT "." 28 image)
if(NOT bytes MATCHES "000001000[1-9]00(${image})*20201000")
  message(FATAL_ERROR "${EXE}: no 32 x 32, 16-colour icon group")
endif()
message(STATUS "${EXE}: ${SUBSYSTEM}, Windows DLLs only, version block 1.00, icon")
