# The zpskin command line from outside, on one sample skin:
#   pack -> info --json -> unpack -> pack -> info --json gives the same JSON;
#   a damaged package and a picture name that climbs out of the unpack folder fail with
#   exit status 1, a message on standard error and nothing written outside the folder.
# cmake -DZPSKIN=<exe> -DSKIN_DIR=<folder with skin.ini> -DWORK=<scratch folder> -P ZpskinCli.cmake

function(run expect_rc)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL expect_rc)
    message(FATAL_ERROR "'${ARGN}' exited with ${rc}, expected ${expect_rc}\n${out}\n${err}")
  endif()
  set(out "${out}" PARENT_SCOPE)
  set(err "${err}" PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})

# Round trip.
run(0 ${ZPSKIN} pack ${SKIN_DIR}/skin.ini -o ${WORK}/a.skn)
run(0 ${ZPSKIN} info ${WORK}/a.skn --json)
set(first "${out}")
string(FIND "${first}" "\"skincontrols\"" at)
if(at EQUAL -1)
  message(FATAL_ERROR "info --json lacks skincontrols:\n${first}")
endif()
run(0 ${ZPSKIN} unpack ${WORK}/a.skn -d ${WORK}/unpacked)
run(0 ${ZPSKIN} pack ${WORK}/unpacked/skin.ini -o ${WORK}/b.skn)
run(0 ${ZPSKIN} info ${WORK}/b.skn --json)
if(NOT first STREQUAL out)
  message(FATAL_ERROR "unpack then pack changed what the package loads to")
endif()

# A damaged package: the first half of a good one.
file(READ ${WORK}/a.skn bytes HEX)
string(LENGTH "${bytes}" n)
math(EXPR half "${n} / 4 * 2")
string(SUBSTRING "${bytes}" 0 ${half} head)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "\\\\x\\1" escaped "${head}")
file(WRITE ${WORK}/damaged.skn "")
execute_process(COMMAND printf "${escaped}" OUTPUT_FILE ${WORK}/damaged.skn)
run(1 ${ZPSKIN} info ${WORK}/damaged.skn)
if(err STREQUAL "")
  message(FATAL_ERROR "a damaged package gave no message")
endif()

# A picture name that climbs out of the folder it is unpacked into.
file(MAKE_DIRECTORY ${WORK}/evil/sub)
file(COPY ${SKIN_DIR}/ DESTINATION ${WORK}/evil/sub)
file(READ ${WORK}/evil/sub/skin.ini ini)
file(GLOB pictures RELATIVE ${SKIN_DIR} ${SKIN_DIR}/*.bmp)
list(GET pictures 0 victim)
file(COPY ${SKIN_DIR}/${victim} DESTINATION ${WORK}/evil)
string(REPLACE "=${victim}" "=../${victim}" ini "${ini}")
file(WRITE ${WORK}/evil/sub/skin.ini "${ini}")
execute_process(COMMAND ${ZPSKIN} pack ${WORK}/evil/sub/skin.ini -o ${WORK}/evil.skn RESULT_VARIABLE rc)
if(rc EQUAL 0)
  run(1 ${ZPSKIN} unpack ${WORK}/evil.skn -d ${WORK}/out/inner)
  if(EXISTS ${WORK}/out/${victim})
    message(FATAL_ERROR "unpack wrote outside its folder")
  endif()
endif()
message(STATUS "zpskin command line: all checks passed")
