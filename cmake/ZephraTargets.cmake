# zp_library(NAME DIR [RECURSE] DEPS...) builds every .cpp of DIR (with RECURSE, of its subfolders
# too) into a library that depends on DEPS: static, or shared with BUILD_SHARED_LIBS. Folders own
# their file lists: adding a file to a folder needs no CMake edit.
#
# Each library with sources also gets NAME_linkcheck, built by default: an empty program that links
# every object of the library (whole archive) against its stated dependencies only, so a call into
# a layer above (skin/ calling form/) fails the build instead of linking wherever both are present.
#
# Every library is also Zephra::<NAME without zp_> (the name an installed package gives it), is
# installed (file libzephra_<name>) with the headers of DIR under include/zephra/<DIR>, and belongs
# to one component of the package (cmake/ZephraInstall.cmake): its folder decides which.
function(zp_library name dir)
  cmake_parse_arguments(L "RECURSE" "" "" ${ARGN})
  set(_deps ${L_UNPARSED_ARGUMENTS})
  get_filename_component(_abs ${dir} ABSOLUTE)
  if(L_RECURSE)
    file(GLOB_RECURSE _srcs CONFIGURE_DEPENDS ${dir}/*.cpp)
    file(GLOB_RECURSE _hdrs CONFIGURE_DEPENDS ${dir}/*.h)
  else()
    file(GLOB _srcs CONFIGURE_DEPENDS ${dir}/*.cpp)
    file(GLOB _hdrs CONFIGURE_DEPENDS ${dir}/*.h)
  endif()
  string(REGEX REPLACE "^zp_" "" _short ${name})
  zp_package_names(${_abs} ${_short} _component _short)
  if(_srcs)
    add_library(${name} ${_srcs})
    target_include_directories(${name} PUBLIC $<BUILD_INTERFACE:${ZP_ROOT}>
                                              $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}/zephra>)
    target_link_libraries(${name} PUBLIC ${_deps})
    # Position-independent and without a per-library define either way: a static library can go
    # into a consumer's shared object, and the shared build compiles exactly what the static one
    # did, so ccache answers it.
    set_target_properties(${name} PROPERTIES OUTPUT_NAME zephra_${_short} VERSION ${PROJECT_VERSION}
                                             SOVERSION ${ZP_SOVERSION} POSITION_INDEPENDENT_CODE ON
                                             DEFINE_SYMBOL "")
    add_executable(${name}_linkcheck ${ZP_ROOT}/cmake/LinkCheck.cpp)
    target_link_libraries(${name}_linkcheck PRIVATE -Wl,--whole-archive $<TARGET_FILE:${name}>
                          -Wl,--no-whole-archive ${_deps})
    add_dependencies(${name}_linkcheck ${name})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE $<BUILD_INTERFACE:${ZP_ROOT}>
                                                 $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}/zephra>)
    target_link_libraries(${name} INTERFACE ${_deps})
  endif()
  set_target_properties(${name} PROPERTIES EXPORT_NAME ${_short})
  add_library(Zephra::${_short} ALIAS ${name})
  zp_install_library(${name} ${_abs} "${_hdrs}" ${_component})
endfunction()

function(zp_test name dir)
  cmake_parse_arguments(T "" "" "LIBS;LABELS" ${ARGN})
  if(ZP_SANITIZE AND ZP_SANITIZE_SUBSET AND NOT "memory" IN_LIST T_LABELS)
    return()
  endif()
  file(GLOB _srcs CONFIGURE_DEPENDS ${dir}/*.cpp)
  if(NOT _srcs)
    return()
  endif()
  add_executable(${name} ${_srcs})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main GTest::gmock)
  target_compile_definitions(${name} PRIVATE ZP_SOURCE_DIR="${ZP_ROOT}")
  # An x11 test program exits with 77 when no display answers, which CTest counts as skipped.
  set(_skip "")
  if("x11" IN_LIST T_LABELS)
    set(_skip SKIP_RETURN_CODE 77)
  endif()
  gtest_discover_tests(${name}
    PROPERTIES LABELS "${T_LABELS}" ${_skip}
    DISCOVERY_TIMEOUT 60)
endfunction()
