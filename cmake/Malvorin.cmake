# malvorin_library(name DEPS ...): a static library from every source of the
# current folder, so adding a file needs no edit here.
function(malvorin_library name)
  cmake_parse_arguments(ML "" "" "DEPS" ${ARGN})
  file(GLOB _src CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h
       ${CMAKE_CURRENT_SOURCE_DIR}/*.qrc)
  if(_src)
    add_library(${name} STATIC ${_src})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${ML_DEPS})
  else()
    # Nothing here yet: an empty library that still carries its dependencies.
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${ML_DEPS})
  endif()
endfunction()

# malvorin_tests(LIBS ...): one Qt Test executable per tst_*.cpp in the
# current folder, each run headless under CTest.
function(malvorin_tests)
  cmake_parse_arguments(MT "" "" "LIBS" ${ARGN})
  cmake_language(DEFER CALL malvorin_control_test_environment)
  file(GLOB _tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tst_*.cpp)
  file(GLOB _helpers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/helper_*.cpp
       ${CMAKE_CURRENT_SOURCE_DIR}/helper_*.h)
  foreach(_t ${_tests})
    get_filename_component(_n ${_t} NAME_WE)
    add_executable(${_n} ${_t} ${_helpers})
    target_link_libraries(${_n} PRIVATE ${MT_LIBS} malvorin_testsupport Qt6::Test)
    add_test(NAME ${_n} COMMAND ${_n})
    set_tests_properties(${_n} PROPERTIES
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen;MALVORIN_SOURCE_DIR=${PROJECT_SOURCE_DIR};MALVORIN_BINARY_DIR=${PROJECT_BINARY_DIR}"
      TIMEOUT 300)
  endforeach()
endfunction()

# The user's own toolkit settings (scaling, font resolution, style, theme,
# the desktop a theme is picked for) change sizes, pictures and clicks, so
# every test runs without them; a test about scaling sets its own inside.
# Set through CTest, so that a plain `ctest` from any session sees the same
# program as tools/test.sh does.
set(MALVORIN_UNSET_FOR_TESTS
    QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_FONT_DPI QT_STYLE_OVERRIDE
    QT_QPA_PLATFORMTHEME QT_AUTO_SCREEN_SCALE_FACTOR QT_ENABLE_HIGHDPI_SCALING
    QT_SCALE_FACTOR_ROUNDING_POLICY QT_USE_PHYSICAL_DPI QT_DEVICE_PIXEL_RATIO
    XDG_CURRENT_DESKTOP DESKTOP_SESSION KDE_FULL_SESSION KDE_SESSION_VERSION GNOME_DESKTOP_SESSION_ID
    GTK_THEME)
# Applies to every test of the current folder; malvorin_tests() defers it to
# the folder's end, so the folder's own add_test calls are covered too.
# The tests' home is MALVORIN_TEST_HOME, with the XDG folders under it, so
# the caller's own is never written; caller_home_unchanged checks it after
# the last test.
function(malvorin_control_test_environment)
  get_property(_tests DIRECTORY PROPERTY TESTS)
  set(_mods "HOME=set:${MALVORIN_TEST_HOME}")
  foreach(_v ${MALVORIN_UNSET_FOR_TESTS} XDG_CONFIG_HOME XDG_CACHE_HOME XDG_DATA_HOME XDG_STATE_HOME)
    list(APPEND _mods "${_v}=unset:")
  endforeach()
  foreach(_t ${_tests})
    set_property(TEST ${_t} APPEND PROPERTY ENVIRONMENT_MODIFICATION ${_mods})
    set_property(TEST ${_t} APPEND PROPERTY FIXTURES_REQUIRED caller_home)
  endforeach()
endfunction()
