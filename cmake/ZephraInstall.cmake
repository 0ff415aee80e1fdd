# How Zephra installs and how programs outside the tree find it.
#
#   <prefix>/lib/libzephra_<name>.a (or .so.<version> with BUILD_SHARED_LIBS)
#   <prefix>/include/zephra/<folder>/<header>.h    the include lines read as in the tree
#   <prefix>/lib/cmake/Zephra/                      find_package(Zephra CONFIG COMPONENTS ...)
#   <prefix>/lib/pkgconfig/zephra.pc                pkg-config zephra (and --static)
#   <prefix>/bin/zpskin, zephra-demo; <prefix>/share/zephra/skins/*.skn
#
# Package components, each with its own targets file and its own dependencies:
#   platform  Zephra::platform (and Zephra::base, gdi, win, comctl, vcl, stdctrls, comctrls,
#             data, grid)
#   headless  Zephra::headless, the virtual screen
#   x11       Zephra::x11, when the build found Xlib
#   backend   Zephra::backend, X11 when a display answers, else headless
#   engine    Zephra::engine (and Zephra::skin, graphics, form, controls, gridpainter,
#             dialogs)
# Install components: Zephra_Runtime (shared libraries), Zephra_Development (static libraries,
# headers, package files), Zephra_Programs, Zephra_Skins.
#
# Everything installed names other files relative to where it lies, so a moved prefix works.

include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(ZP_CMAKE_INSTALL_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/Zephra)
# Within 0.x every minor version may change the binary interface.
set(ZP_SOVERSION ${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR})
if(BUILD_SHARED_LIBS)
  # Installed programs and libraries find the libraries beside them wherever the prefix goes.
  set(CMAKE_INSTALL_RPATH "$ORIGIN/../${CMAKE_INSTALL_LIBDIR}")
endif()

# The package component of a library folder (absolute path) and the name the package gives it.
function(zp_package_names dir short out_component out_export)
  file(RELATIVE_PATH _rel ${ZP_ROOT} ${dir})
  set(_export ${short})
  if(_rel MATCHES "^platform/backends/(headless|x11)$")
    set(_component ${CMAKE_MATCH_1})
    set(_export ${CMAKE_MATCH_1})
  elseif(_rel STREQUAL "platform/backends/auto")
    set(_component backend)
    set(_export backend)
  elseif(_rel MATCHES "^platform/")
    set(_component platform)
  else()
    set(_component engine)
  endif()
  set(${out_component} ${_component} PARENT_SCOPE)
  set(${out_export} ${_export} PARENT_SCOPE)
endfunction()

# Installs library NAME made from folder DIR with its headers HDRS, in its package component.
function(zp_install_library name dir hdrs component)
  file(RELATIVE_PATH _rel ${ZP_ROOT} ${dir})
  install(TARGETS ${name} EXPORT ZephraTargets-${component}
          ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT Zephra_Development
          LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT Zephra_Runtime
                  NAMELINK_COMPONENT Zephra_Development
          RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT Zephra_Runtime)
  foreach(_h IN LISTS hdrs)
    file(RELATIVE_PATH _hrel ${ZP_ROOT} ${_h})
    get_filename_component(_hdir ${_hrel} DIRECTORY)
    install(FILES ${_h} DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/zephra/${_hdir} COMPONENT Zephra_Development)
  endforeach()
  set_property(GLOBAL APPEND PROPERTY ZP_PACKAGE_COMPONENTS ${component})
  set_property(GLOBAL APPEND PROPERTY ZP_PACKAGE_LIBS_${component} ${name})
  # Creation order is dependency order (a library names only libraries made before it).
  get_target_property(_type ${name} TYPE)
  if(NOT _type STREQUAL "INTERFACE_LIBRARY")
    set_property(GLOBAL APPEND PROPERTY ZP_PACKAGE_LINK_ORDER ${name})
  endif()
endfunction()

# Called once every library exists: the umbrella targets, the CMake package and zephra.pc.
function(zp_install_package)
  get_property(_components GLOBAL PROPERTY ZP_PACKAGE_COMPONENTS)
  list(REMOVE_DUPLICATES _components)
  # The two layers as one target each, in the tree as after find_package.
  foreach(_layer platform engine)
    get_property(_libs GLOBAL PROPERTY ZP_PACKAGE_LIBS_${_layer})
    add_library(zephra_${_layer} INTERFACE)
    target_link_libraries(zephra_${_layer} INTERFACE ${_libs})
    set_target_properties(zephra_${_layer} PROPERTIES EXPORT_NAME ${_layer})
    add_library(Zephra::${_layer} ALIAS zephra_${_layer})
    install(TARGETS zephra_${_layer} EXPORT ZephraTargets-${_layer})
  endforeach()
  foreach(_component IN LISTS _components)
    install(EXPORT ZephraTargets-${_component} NAMESPACE Zephra:: DESTINATION ${ZP_CMAKE_INSTALL_DIR}
            FILE ZephraTargets-${_component}.cmake COMPONENT Zephra_Development)
  endforeach()

  set(ZP_PACKAGE_COMPONENTS ${_components})
  # The X11 backend names the optional extensions the build found.
  set(ZP_PACKAGE_X11_EXTRAS "")
  if(TARGET zp_x11)
    get_target_property(_x11_links zp_x11 INTERFACE_LINK_LIBRARIES)
    foreach(_extra Xrandr Xfixes)
      if("${_x11_links}" MATCHES "X11::${_extra}")
        list(APPEND ZP_PACKAGE_X11_EXTRAS ${_extra})
      endif()
    endforeach()
  endif()
  configure_package_config_file(${ZP_ROOT}/cmake/ZephraConfig.cmake.in
                                ${PROJECT_BINARY_DIR}/package/ZephraConfig.cmake
                                INSTALL_DESTINATION ${ZP_CMAKE_INSTALL_DIR})
  write_basic_package_version_file(${PROJECT_BINARY_DIR}/package/ZephraConfigVersion.cmake
                                   VERSION ${PROJECT_VERSION} COMPATIBILITY SameMinorVersion)
  install(FILES ${PROJECT_BINARY_DIR}/package/ZephraConfig.cmake
                ${PROJECT_BINARY_DIR}/package/ZephraConfigVersion.cmake
          DESTINATION ${ZP_CMAKE_INSTALL_DIR} COMPONENT Zephra_Development)

  # zephra.pc: every library, the top layer first, so a one-pass static link resolves.
  get_property(_order GLOBAL PROPERTY ZP_PACKAGE_LINK_ORDER)
  list(REVERSE _order)
  set(ZP_PC_LIBS "")
  foreach(_lib IN LISTS _order)
    get_target_property(_out ${_lib} OUTPUT_NAME)
    string(APPEND ZP_PC_LIBS " -l${_out}")
  endforeach()
  set(ZP_PC_REQUIRES_PRIVATE "pixman-1 freetype2 harfbuzz fontconfig libpng zlib")
  set(ZP_PC_LIBS_PRIVATE "")
  if(ZP_SHAPELIB_PKGCONFIG)
    string(APPEND ZP_PC_REQUIRES_PRIVATE " shapelib")
  else()
    set(ZP_PC_LIBS_PRIVATE "-lshp")
  endif()
  if(x11 IN_LIST _components)
    string(APPEND ZP_PC_REQUIRES_PRIVATE " x11 xext")
    foreach(_extra IN LISTS ZP_PACKAGE_X11_EXTRAS)
      string(TOLOWER ${_extra} _module)
      string(APPEND ZP_PC_REQUIRES_PRIVATE " ${_module}")
    endforeach()
  endif()
  file(RELATIVE_PATH ZP_PC_TO_PREFIX /p/${CMAKE_INSTALL_LIBDIR}/pkgconfig /p)
  string(REGEX REPLACE "/$" "" ZP_PC_TO_PREFIX ${ZP_PC_TO_PREFIX})
  configure_file(${ZP_ROOT}/cmake/zephra.pc.in ${PROJECT_BINARY_DIR}/package/zephra.pc @ONLY)
  install(FILES ${PROJECT_BINARY_DIR}/package/zephra.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig
          COMPONENT Zephra_Development)
endfunction()
