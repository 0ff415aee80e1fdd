# zp_embed_resource(TARGET FILE SYMBOL) compiles a text resource (a form resource, a skin
# description) into TARGET. The build generates a .cpp that defines
#
#     namespace zp::resources { extern const std::string_view SYMBOL; }
#
# holding the file's exact bytes (written as a byte array, so no content can end a literal early);
# code that uses it declares the same line. The .cpp is regenerated when FILE changes.
#
# Run as a script (-P) it does the generating: -DINPUT=<file> -DOUTPUT=<cpp> -DSYMBOL=<name>.

if(CMAKE_SCRIPT_MODE_FILE)
  file(READ "${INPUT}" _hex HEX)
  string(LENGTH "${_hex}" _len)
  math(EXPR _size "${_len} / 2")
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," _bytes "${_hex}")
  # Break the array into lines of 16 bytes (CMake's regular expressions have no {n}).
  string(REPEAT "0x[0-9a-f][0-9a-f]," 16 _row)
  string(REGEX REPLACE "(${_row})" "\\1\n    " _bytes "${_bytes}")
  file(WRITE "${OUTPUT}"
    "// Generated from ${INPUT} by zp_embed_resource; do not edit.\n"
    "#include <string_view>\n\n"
    "namespace zp::resources {\n"
    "namespace {\n"
    "const unsigned char kData[] = {\n    ${_bytes}0};\n"
    "} // namespace\n"
    "extern const std::string_view ${SYMBOL};\n"
    "const std::string_view ${SYMBOL}(reinterpret_cast<const char*>(kData), ${_size});\n"
    "} // namespace zp::resources\n")
  return()
endif()

set(ZP_RESOURCES_SCRIPT ${CMAKE_CURRENT_LIST_FILE})

function(zp_embed_resource target file symbol)
  get_filename_component(_input "${file}" ABSOLUTE)
  set(_output "${CMAKE_CURRENT_BINARY_DIR}/zp_resources/${symbol}.cpp")
  add_custom_command(
    OUTPUT "${_output}"
    COMMAND ${CMAKE_COMMAND} -DINPUT=${_input} -DOUTPUT=${_output} -DSYMBOL=${symbol}
            -P ${ZP_RESOURCES_SCRIPT}
    DEPENDS "${_input}" ${ZP_RESOURCES_SCRIPT}
    COMMENT "Embedding ${file} as ${symbol}"
    VERBATIM)
  target_sources(${target} PRIVATE "${_output}")
endfunction()
