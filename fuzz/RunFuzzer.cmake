# cmake -DFUZZER=<exe> -DCORPUS=<scratch dir> -DSEEDS=<dir|dir...> -DSECONDS=<n> [-DPATTERN=<glob>]
#       -P RunFuzzer.cmake
# Fills a fresh scratch corpus from the seed folders (files matching PATTERN, *.bmp by default)
# and runs the fuzzer on it for SECONDS.
file(REMOVE_RECURSE ${CORPUS})
file(MAKE_DIRECTORY ${CORPUS})
if(NOT PATTERN)
  set(PATTERN "*.bmp")
endif()
string(REPLACE "|" ";" _seeds "${SEEDS}")
foreach(_dir IN LISTS _seeds)
  file(GLOB _files ${_dir}/${PATTERN})
  if(_files)
    file(COPY ${_files} DESTINATION ${CORPUS})
  endif()
endforeach()
# A fixed seed keeps the short CI runs repeatable; longer runs by hand use their own.
execute_process(COMMAND ${FUZZER} -seed=1 -max_total_time=${SECONDS} -rss_limit_mb=2048 -print_final_stats=1 ${CORPUS}
                RESULT_VARIABLE _rc)
if(NOT _rc EQUAL 0)
  message(FATAL_ERROR "fuzzer failed with ${_rc}")
endif()
