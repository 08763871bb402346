# Checks a program's Windows version block as the build writes it into its .rc, on any system:
# the file and product version 1.00 (numerically 1.0.0.0; the block's version is its own, not the
# release's), one string table for US English in Unicode, and names that agree with the build's:
# the product, the company that packages it, what the program is and the program's file.
# Run as: cmake -D RC=<program.rc> -D PRODUCT=<name> -D COMPANY=<vendor> -D DESCRIPTION=<what>
#         -D PROGRAM=<file base name> -P check-rc.cmake
cmake_minimum_required(VERSION 3.25)
file(READ ${RC} text)

foreach(line "FILEVERSION +1,0,0,0" "PRODUCTVERSION +1,0,0,0" "BLOCK \"040904B0\""
             "VALUE \"Translation\", 0x409, 1200")
  if(NOT text MATCHES "\n *${line} *\n")
    message(SEND_ERROR "${RC}: no line ${line}")
  endif()
endforeach()

# Every string of the table, exactly once each, and no other.
set(expected "CompanyName=${COMPANY}" "FileDescription=${DESCRIPTION}"
    "FileVersion=1.00" "InternalName=${PROGRAM}" "OriginalFilename=${PROGRAM}.exe"
    "ProductName=${PRODUCT}" "ProductVersion=1.00")
string(REGEX MATCHALL "VALUE +\"[A-Za-z]+\", +\"[^\"]*\"" values "${text}")
set(found "")
foreach(value IN LISTS values)
  string(REGEX REPLACE "VALUE +\"([A-Za-z]+)\", +\"([^\"]*)\"" "\\1=\\2" entry "${value}")
  list(APPEND found "${entry}")
endforeach()
list(SORT found)
if(NOT found STREQUAL expected)
  message(SEND_ERROR "${RC}: the strings are\n  ${found}\nnot\n  ${expected}")
endif()
message(STATUS "${RC}: version 1.00, ${PRODUCT} by ${COMPANY}, ${PROGRAM}.exe")
