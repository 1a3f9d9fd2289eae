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
  # A sound client makes its server's cookie in the home when it has none:
  # the tests' one lives in the build.
  list(APPEND _mods "PULSE_COOKIE=set:${PROJECT_BINARY_DIR}/pulse-cookie")
  foreach(_v ${MALVORIN_UNSET_FOR_TESTS} XDG_CONFIG_HOME XDG_CACHE_HOME XDG_DATA_HOME XDG_STATE_HOME)
    list(APPEND _mods "${_v}=unset:")
  endforeach()
  foreach(_t ${_tests})
    set_property(TEST ${_t} APPEND PROPERTY ENVIRONMENT_MODIFICATION ${_mods})
    set_property(TEST ${_t} APPEND PROPERTY FIXTURES_REQUIRED caller_home)
  endforeach()
endfunction()

# malvorin_fuzzer(name SOURCES ... DEPENDS ... QT ...): a libFuzzer target
# built with clang beside the main build (AddressSanitizer and
# UndefinedBehaviorSanitizer), from the given sources and Qt libraries, and
# a short CTest run of it through tests/support/run_fuzz.sh with the seed
# folders SEEDS and the dictionary DICT (RUNNER: a script of the target's
# own that takes the same arguments and ends in run_fuzz.sh). The custom
# target is named
# build_<name>, apart from the file <name> it makes, so that no generator
# sees two rules for one path. Without a clang that has libFuzzer the test
# is reported skipped.
function(malvorin_fuzzer name)
  cmake_parse_arguments(MF "" "DICT;RUNNER" "SOURCES;DEPENDS;QT;SEEDS" ${ARGN})
  if(NOT MF_RUNNER)
    set(MF_RUNNER ${PROJECT_SOURCE_DIR}/tests/support/run_fuzz.sh)
  endif()
  find_program(MALVORIN_CLANGXX NAMES clang++ clang++-16 clang++-15 clang++-14)
  set(_ok FALSE)
  if(MALVORIN_CLANGXX)
    set(_probe ${CMAKE_CURRENT_BINARY_DIR}/${name}_probe.cpp)
    file(WRITE ${_probe} "#include <cstdint>\n#include <cstddef>\nextern \"C\" int LLVMFuzzerTestOneInput(const uint8_t *, size_t) { return 0; }\n")
    execute_process(COMMAND ${MALVORIN_CLANGXX} -fsanitize=fuzzer,address ${_probe} -o ${CMAKE_CURRENT_BINARY_DIR}/${name}_probe
                    RESULT_VARIABLE _rc OUTPUT_QUIET ERROR_QUIET)
    if(_rc EQUAL 0)
      set(_ok TRUE)
    endif()
  endif()
  set(_out ${CMAKE_CURRENT_BINARY_DIR}/${name})
  if(_ok)
    set(_inc)
    set(_libs)
    foreach(_qt ${MF_QT})
      list(APPEND _inc "$<TARGET_PROPERTY:Qt6::${_qt},INTERFACE_INCLUDE_DIRECTORIES>")
      list(APPEND _libs "$<TARGET_FILE:Qt6::${_qt}>")
    endforeach()
    add_custom_command(
      OUTPUT ${_out}
      COMMAND ${MALVORIN_CLANGXX} -std=c++17 -g -O1 -fPIC -fsanitize=fuzzer,address,undefined
              -fno-sanitize-recover=undefined -I${PROJECT_SOURCE_DIR}/src "-I$<JOIN:${_inc},;-I>"
              ${MF_SOURCES} ${_libs} -o ${_out}
      DEPENDS ${MF_SOURCES} ${MF_DEPENDS}
      COMMAND_EXPAND_LISTS
      COMMENT "Building the fuzzer ${name} with clang")
    add_custom_target(build_${name} ALL DEPENDS ${_out})
  endif()
  set(_args)
  if(MF_DICT)
    list(APPEND _args -dict=${MF_DICT})
  endif()
  add_test(NAME ${name}
           COMMAND sh ${MF_RUNNER} ${_out} ${CMAKE_CURRENT_BINARY_DIR}/${name}-work
                   ${MF_SEEDS} -- ${_args})
  set_tests_properties(${name} PROPERTIES TIMEOUT 240 SKIP_RETURN_CODE 77)
endfunction()
