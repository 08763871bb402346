# Runs the command after the expectations (a program from its command line, with what goes
# before it: the environment and, in a cross build, the emulator) and checks its exit status,
# standard output and standard error against them. The standard output is left in `output`, for
# further checks by the caller.
function(expect_run why status out_pattern err_pattern)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE got OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT got STREQUAL "${status}")
    message(SEND_ERROR "${why}: exit status ${got}, not ${status}\n${out}${err}")
  elseif(NOT out MATCHES "${out_pattern}")
    message(SEND_ERROR "${why}: standard output does not match ${out_pattern}:\n${out}")
  elseif(NOT err MATCHES "${err_pattern}")
    message(SEND_ERROR "${why}: standard error does not match ${err_pattern}:\n${err}")
  endif()
  set(output "${out}" PARENT_SCOPE)
endfunction()
