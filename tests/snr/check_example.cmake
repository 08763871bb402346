# Rebuilds one example from its source and compares it with the committed file, then checks it.
# Run by CTest with -DSNR=<tool> -DSOURCE=<example .toml> -DWORK=<scratch folder>, and in a cross
# build -DEMULATOR=<the program that runs the tool>.
get_filename_component(name ${SOURCE} NAME_WE)
get_filename_component(folder ${SOURCE} DIRECTORY)
set(committed ${folder}/${name}.snr)
set(rebuilt ${WORK}/${name}.snr)
file(MAKE_DIRECTORY ${WORK})

if(NOT EXISTS ${committed})
  message(FATAL_ERROR "${committed} is missing: run snr pack ${SOURCE} and commit the file")
endif()
execute_process(COMMAND ${EMULATOR} ${SNR} pack ${SOURCE} -o ${rebuilt} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "snr pack ${SOURCE} failed")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${committed} ${rebuilt}
                RESULT_VARIABLE differs)
if(differs)
  message(FATAL_ERROR "${committed} is not what snr pack makes of ${SOURCE}")
endif()
foreach(input ${SOURCE} ${committed})
  execute_process(COMMAND ${EMULATOR} ${SNR} check ${input} RESULT_VARIABLE status
                  OUTPUT_VARIABLE report ERROR_VARIABLE report)
  if(NOT status EQUAL 0 OR report MATCHES "error:")
    message(FATAL_ERROR "snr check ${input} found errors:\n${report}")
  endif()
endforeach()
