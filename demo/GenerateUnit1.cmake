# Writes the demonstration's form resource from its template:
#   cmake -DTEMPLATE=Unit1.zfm.in -DOUTPUT=Unit1.zfm -DSKINS_DIR=<folder of the .skn files> -P GenerateUnit1.cmake
# Lines of the template that start with "#" (after spaces) are its comments and are dropped; every
# @SKIN_HEX:<name>@ becomes the bytes of <SKINS_DIR>/<name>.skn as hex digits, 64 to a line, in
# the indentation of the line that holds the placeholder.

file(READ "${TEMPLATE}" text)
set(text "\n${text}")
string(REGEX REPLACE "\n[ ]*#[^\n]*" "" text "${text}")
string(SUBSTRING "${text}" 1 -1 text)

string(REGEX MATCHALL "[ ]*@SKIN_HEX:[A-Za-z0-9_]+@" placeholders "${text}")
string(REPEAT "[0-9a-f]" 64 row)
foreach(placeholder IN LISTS placeholders)
  string(REGEX REPLACE "^([ ]*)@SKIN_HEX:([A-Za-z0-9_]+)@$" "\\1" indent "${placeholder}")
  string(REGEX REPLACE "^([ ]*)@SKIN_HEX:([A-Za-z0-9_]+)@$" "\\2" name "${placeholder}")
  set(package "${SKINS_DIR}/${name}.skn")
  if(NOT EXISTS "${package}")
    message(FATAL_ERROR "${TEMPLATE}: the skin package ${package} has not been built")
  endif()
  file(READ "${package}" hex HEX)
  if(hex STREQUAL "")
    message(FATAL_ERROR "${package} is empty")
  endif()
  string(REGEX REPLACE "(${row})" "\\1\n${indent}" hex "${hex}")
  string(REGEX REPLACE "\n[ ]*$" "" hex "${hex}")
  string(REPLACE "${placeholder}" "${indent}${hex}" text "${text}")
endforeach()

file(WRITE "${OUTPUT}" "${text}")
