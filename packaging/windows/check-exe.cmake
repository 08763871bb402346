# Reads back what a built Windows program carries: a 64-bit program of the given subsystem that
# needs no DLL beyond Windows' own (Qt and the C++ runtime are linked in), and, when asked, its
# icon and version block, read from the resources of the .exe itself.
# Run by CTest with -DEXE=<program> -DOBJDUMP=<objdump> -DOBJCOPY=<objcopy> -DSUBSYSTEM=<"Windows
# GUI" or "Windows CUI"> [-DVERSION_BLOCK=ON [-DSIXTEEN_COLOURS=ON]] -DWORK=<scratch folder>.
cmake_minimum_required(VERSION 3.25)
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

# The DLLs a program may import: Windows' own, the ones behind the system libraries that the
# static Qt and the MinGW runtime link against. Anything else (a Qt or MinGW DLL, a library's)
# would have to travel beside the .exe; a new import fails here until it is known to be part of
# Windows itself and added.
set(windows_dlls
    advapi32.dll api-ms-win-core-synch-l1-2-0.dll api-ms-win-core-winrt-l1-1-0.dll
    api-ms-win-core-winrt-string-l1-1-0.dll authz.dll comdlg32.dll d2d1.dll d3d11.dll d3d9.dll
    dwmapi.dll dwrite.dll dxgi.dll gdi32.dll imm32.dll kernel32.dll mpr.dll msvcrt.dll
    netapi32.dll ole32.dll oleaut32.dll shcore.dll shell32.dll shlwapi.dll user32.dll userenv.dll
    usp10.dll uxtheme.dll version.dll winmm.dll winspool.drv ws2_32.dll wtsapi32.dll)
string(REGEX MATCHALL "DLL Name: [^\n]+" dlls "${headers}")
list(TRANSFORM dlls REPLACE "^DLL Name: " "")
list(TRANSFORM dlls STRIP)
list(TRANSFORM dlls TOLOWER)
# Every program needs kernel32.dll: without it the imports were not read at all.
if(NOT "kernel32.dll" IN_LIST dlls)
  message(FATAL_ERROR "${EXE}: no import of kernel32.dll found in:\n${dlls}")
endif()
foreach(dll IN LISTS dlls)
  if(NOT dll IN_LIST windows_dlls)
    message(FATAL_ERROR "${EXE} needs ${dll}, which is not one of Windows' own DLLs")
  endif()
endforeach()

if(NOT VERSION_BLOCK)
  return()
endif()
file(MAKE_DIRECTORY ${WORK})
get_filename_component(name ${EXE} NAME_WE)
get_filename_component(file_name ${EXE} NAME)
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
foreach(entry "FileVersion=1.00" "ProductVersion=1.00" "OriginalFilename=${file_name}")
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
# pixels; with SIXTEEN_COLOURS (the player's own icon) one with 16 colours.
string(REPEAT "." 28 image)
if(SIXTEEN_COLOURS)
  set(colours 10)
  set(kind "32 x 32, 16-colour")
else()
  set(colours ..)
  set(kind "32 x 32")
endif()
if(NOT bytes MATCHES "000001000[1-9]00(${image})*2020${colours}00")
  message(FATAL_ERROR "${EXE}: no ${kind} icon group")
endif()
message(STATUS "${EXE}: ${SUBSYSTEM}, Windows DLLs only, version block 1.00, icon")
