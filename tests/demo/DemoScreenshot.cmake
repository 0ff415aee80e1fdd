# zephra-demo --screenshot on the headless screen ends by itself with status 0 and writes a PNG of
# the whole screen (1280 x 800).
# cmake -DDEMO=<exe> -DWORK=<scratch folder> -P DemoScreenshot.cmake

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND ${CMAKE_COMMAND} -E env ZEPHRA_BACKEND=headless ZEPHRA_UI_DUMP=${WORK}/tree.json
                        ${DEMO} --screenshot ${WORK}/demo.png
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "zephra-demo exited with ${rc}\n${out}\n${err}")
endif()
if(NOT EXISTS ${WORK}/demo.png)
  message(FATAL_ERROR "zephra-demo wrote no screenshot\n${out}")
endif()
file(READ ${WORK}/demo.png signature LIMIT 8 HEX)
file(READ ${WORK}/demo.png ihdr OFFSET 16 LIMIT 8 HEX)
string(SUBSTRING "${ihdr}" 0 8 w)
string(SUBSTRING "${ihdr}" 8 8 h)
math(EXPR w "0x${w}")
math(EXPR h "0x${h}")
if(NOT signature STREQUAL "89504e470d0a1a0a" OR NOT w EQUAL 1280 OR NOT h EQUAL 800)
  message(FATAL_ERROR "screenshot is not a 1280 x 800 PNG (signature ${signature}, ${w} x ${h})")
endif()

# The automation tree of what the screenshot showed: the form with its skin and the button.
if(NOT EXISTS ${WORK}/tree.json)
  message(FATAL_ERROR "zephra-demo wrote no automation tree")
endif()
file(READ ${WORK}/tree.json tree)
foreach(expected "\"class\": \"TForm1\"" "\"skin\": {\"index\": 0, \"name\": \"Obsidian\"}"
                 "\"name\": \"zpSkinButton1\"" "\"caption\": \"Change skin...\"" "\"down\": false")
  string(FIND "${tree}" "${expected}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the automation tree lacks ${expected}:\n${tree}")
  endif()
endforeach()
