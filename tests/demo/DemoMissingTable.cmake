# zephra-demo started from a folder without vendors.dbf reports the table's error, shows its form
# with an empty grid (the screenshot run ends normally) and writes nothing there.
# cmake -DDEMO=<exe> -DWORK=<scratch folder> -P DemoMissingTable.cmake

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(COPY ${DEMO} DESTINATION ${WORK})
get_filename_component(_name ${DEMO} NAME)
execute_process(COMMAND ${CMAKE_COMMAND} -E env ZEPHRA_BACKEND=headless ${WORK}/${_name} --screenshot ${WORK}/demo.png
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "zephra-demo exited with ${rc}\n${out}\n${err}")
endif()
if(NOT err MATCHES "vendors\\.dbf: cannot open the table")
  message(FATAL_ERROR "the missing table was not reported:\n${err}")
endif()
if(NOT EXISTS ${WORK}/demo.png OR EXISTS ${WORK}/vendors.dbf)
  message(FATAL_ERROR "no screenshot, or a table was created\n${out}")
endif()
