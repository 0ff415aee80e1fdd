# zpskin lint from outside: the sample skins lint clean, as packages and as descriptions; a copy of
# a sample description with a piece cut from outside its picture, a scroll-bar name that resolves
# to nothing, a state look of another size and a picture index past the list exits with status 1
# and names each finding by section and key; so does a layer frame with pixels where the form lies.
# cmake -DZPSKIN=<exe> -DSKINS=<folder with <name>.skn and <name>/> -DWORK=<scratch folder> -P ZpskinLint.cmake

function(run expect_rc)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL expect_rc)
    message(FATAL_ERROR "'${ARGN}' exited with ${rc}, expected ${expect_rc}\n${out}\n${err}")
  endif()
  set(out "${out}" PARENT_SCOPE)
endfunction()

foreach(skin obsidian glacier classic)
  run(0 ${ZPSKIN} lint ${SKINS}/${skin}.skn)
  if(NOT out STREQUAL "clean\n")
    message(FATAL_ERROR "${skin}.skn: expected \"clean\", got:\n${out}")
  endif()
  run(0 ${ZPSKIN} lint ${SKINS}/${skin}/skin.ini)
endforeach()

# Replaces the first "key=..." line after "[section]" in the text of variable ini.
function(set_key section key value)
  string(FIND "${ini}" "[${section}]\n" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the sample description has no [${section}]")
  endif()
  string(SUBSTRING "${ini}" 0 ${at} head)
  string(SUBSTRING "${ini}" ${at} -1 tail)
  string(FIND "${tail}" "\n${key}=" k)
  string(SUBSTRING "${tail}" 0 ${k} before)
  string(SUBSTRING "${tail}" ${k} -1 rest)
  string(REGEX REPLACE "^\n${key}=[^\n]*" "\n${key}=${value}" rest "${rest}")
  set(ini "${head}${before}${rest}" PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE ${WORK})
file(COPY ${SKINS}/classic/ DESTINATION ${WORK}/broken)
file(READ ${WORK}/broken/skin.ini ini)
set_key(button skinrect "0,0,5000,23")
set_key(listbox vscrollbarname "novscrollbar")
set_key(edit activeskinrect "0,0,3,3")
set_key(HINTWINDOW windowpictureindex "99")
file(WRITE ${WORK}/broken/skin.ini "${ini}")

run(1 ${ZPSKIN} lint ${WORK}/broken/skin.ini)
foreach(finding
    "[button] skinrect: rectangle 0,0,5000,23 lies outside picture"
    "[listbox] vscrollbarname: names 'novscrollbar', which is no description"
    "[edit] activeskinrect: size 3x3 differs from skinrect"
    "[hintwindow] windowpictureindex: picture index 99 outside the picture list")
  string(FIND "${out}" "${finding}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "lint did not report '${finding}':\n${out}")
  endif()
endforeach()
if(out MATCHES "clean")
  message(FATAL_ERROR "a broken description reported clean:\n${out}")
endif()

# A decoration layer frame whose pixels reach where the form lies: obsidian's shadow shifted down
# and right by the window offsets, so that its rim falls on the form.
file(COPY ${SKINS}/obsidian/ DESTINATION ${WORK}/underform)
file(READ ${WORK}/underform/skin.ini ini)
string(REPLACE "[LAYERFRAME]\n" "[LAYERFRAME]\ntopoffset=10\nleftoffset=6\n" ini "${ini}")
file(WRITE ${WORK}/underform/skin.ini "${ini}")
run(1 ${ZPSKIN} lint ${WORK}/underform/skin.ini)
if(NOT out MATCHES "\\[layerframe\\] maskpictureindex: [0-9]+ pixels in [0-9,]+ are not fully transparent where the form lies")
  message(FATAL_ERROR "lint did not report the layer pixels under the form:\n${out}")
endif()

# A missing file is an error with a message, not a finding.
run(1 ${ZPSKIN} lint ${WORK}/missing.skn)
