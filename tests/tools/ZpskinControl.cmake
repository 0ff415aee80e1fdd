# zpskin control on every sample skin: each class in a few states writes a PNG of the size the
# description gives (or --size asks for); a missing description, an unknown class or state and a
# bad size end with a message and status 1, writing nothing.
# cmake -DZPSKIN=<exe> -DSKINS_DIR=<folder with the .skn files> -DWORK=<scratch folder> -P ZpskinControl.cmake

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

function(run_ok expect_w expect_h)
  set(png ${WORK}/out.png)
  file(REMOVE ${png})
  execute_process(COMMAND ${ZPSKIN} control ${ARGN} -o ${png}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
  if(NOT rc EQUAL 0 OR NOT EXISTS ${png})
    message(FATAL_ERROR "control ${ARGN} exited with ${rc}\n${out}\n${err}")
  endif()
  png_size(${png} w h)
  if(NOT w EQUAL expect_w OR NOT h EQUAL expect_h)
    message(FATAL_ERROR "control ${ARGN}: ${w} x ${h}, expected ${expect_w} x ${expect_h}")
  endif()
endfunction()

function(run_fails pattern)
  set(png ${WORK}/bad.png)
  execute_process(COMMAND ${ZPSKIN} control ${ARGN} -o ${png} RESULT_VARIABLE rc ERROR_VARIABLE err TIMEOUT 60)
  if(NOT rc EQUAL 1 OR EXISTS ${png} OR NOT err MATCHES "${pattern}")
    message(FATAL_ERROR "control ${ARGN}: status ${rc}, message '${err}'")
  endif()
endfunction()

# The sample skins' own sizes (skins/generator/ControlGeometry.h).
foreach(skin obsidian glacier classic)
  set(p ${SKINS_DIR}/${skin}.skn)
  run_ok(75 23 ${p} button --state hot)
  run_ok(75 23 ${p} button --state pressed --caption "Change skin...")
  run_ok(120 23 ${p} button --size 120x40 --state focused)
  run_ok(100 17 ${p} checkbox --state hot checked)
  run_ok(100 17 ${p} radiobox --state disabled,checked)
  run_ok(60 60 ${p} listbox --items 20 --state focused checked)
  run_ok(120 17 ${p} hscrollbar --position 80 --state hot)
  run_ok(17 200 ${p} vscrollbar --size 17x200 --state pressed)
  run_ok(90 20 ${p} label --size 90x20 --caption Text --state disabled)
endforeach()

set(p ${SKINS_DIR}/glacier.skn)
run_fails("no control description 'nosuch'" ${p} button --name nosuch)
run_fails("unknown control class" ${p} slider)
run_fails("unknown state" ${p} button --state sideways)
run_fails("is not WxH" ${p} button --size 0x5)
run_fails("missing.skn" ${WORK}/missing.skn button)
