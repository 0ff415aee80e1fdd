# zpskin and zephra-demo from the command line: --version prints "<program> <version>" and exits 0;
# an unknown option prints the usage on standard error only and exits 2.
# cmake -DPROGRAMS="<zpskin>;<zephra-demo>" -DVERSION=<x.y.z> -P ProgramOptions.cmake

foreach(program IN LISTS PROGRAMS)
  get_filename_component(name ${program} NAME)
  execute_process(COMMAND ${program} --version RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err
                  TIMEOUT 30)
  if(NOT rc EQUAL 0 OR NOT out STREQUAL "${name} ${VERSION}\n" OR NOT err STREQUAL "")
    message(FATAL_ERROR "${name} --version: exit ${rc}, out '${out}', err '${err}'")
  endif()
  foreach(option --no-such-option -x)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env ZEPHRA_BACKEND=headless ${program} ${option}
                    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 30)
    if(NOT rc EQUAL 2 OR NOT out STREQUAL "" OR NOT err MATCHES "^[Uu]sage: ")
      message(FATAL_ERROR "${name} ${option}: exit ${rc} (wanted 2), out '${out}', err '${err}'")
    endif()
  endforeach()
endforeach()
# No command at all is a usage error of zpskin too.
list(GET PROGRAMS 0 zpskin)
execute_process(COMMAND ${zpskin} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 30)
if(NOT rc EQUAL 2 OR NOT out STREQUAL "" OR NOT err MATCHES "^Usage: ")
  message(FATAL_ERROR "zpskin without a command: exit ${rc}, out '${out}', err '${err}'")
endif()
