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
