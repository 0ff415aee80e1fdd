# zpskin preview on every sample skin: each run succeeds and writes a PNG sheet of the size it
# reports, under 2000 pixels wide and tall enough to hold the forms and the controls. A missing
# package fails and writes nothing.
# cmake -DZPSKIN=<exe> -DSKINS_DIR=<folder with the .skn files> -DWORK=<scratch folder> -P ZpskinPreview.cmake

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})

function(png_size file out_w out_h)
  file(READ ${file} signature LIMIT 8 HEX)
  if(NOT signature STREQUAL "89504e470d0a1a0a")
    message(FATAL_ERROR "${file} is not a PNG")
  endif()
  file(READ ${file} ihdr OFFSET 16 LIMIT 8 HEX)
  string(SUBSTRING "${ihdr}" 0 8 w)
  string(SUBSTRING "${ihdr}" 8 8 h)
  math(EXPR w "0x${w}")
  math(EXPR h "0x${h}")
  set(${out_w} ${w} PARENT_SCOPE)
  set(${out_h} ${h} PARENT_SCOPE)
endfunction()

foreach(skin obsidian glacier classic)
  set(png ${WORK}/${skin}.png)
  execute_process(COMMAND ${ZPSKIN} preview ${SKINS_DIR}/${skin}.skn -o ${png}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 120)
  if(NOT rc EQUAL 0 OR NOT EXISTS ${png})
    message(FATAL_ERROR "preview ${skin} exited with ${rc}\n${out}\n${err}")
  endif()
  if(NOT out MATCHES ": ([0-9]+) x ([0-9]+)")
    message(FATAL_ERROR "preview ${skin} printed no size: ${out}")
  endif()
  png_size(${png} w h)
  if(NOT w EQUAL CMAKE_MATCH_1 OR NOT h EQUAL CMAKE_MATCH_2)
    message(FATAL_ERROR "${png} is ${w} x ${h}, the tool said ${CMAKE_MATCH_1} x ${CMAKE_MATCH_2}")
  endif()
  # Two forms of 360 x 240 side by side and a row per control description at least.
  if(w LESS 720 OR NOT w LESS 2000 OR h LESS 400)
    message(FATAL_ERROR "preview ${skin}: a sheet of ${w} x ${h}")
  endif()
  file(SIZE ${png} bytes)
  if(bytes LESS 20000 OR bytes GREATER 1048576)
    message(FATAL_ERROR "preview ${skin}: ${bytes} bytes")
  endif()
endforeach()

execute_process(COMMAND ${ZPSKIN} preview ${WORK}/missing.skn -o ${WORK}/bad.png RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 1 OR EXISTS ${WORK}/bad.png OR NOT err MATCHES "missing.skn")
  message(FATAL_ERROR "preview of a missing package: status ${rc}, message '${err}'")
endif()
