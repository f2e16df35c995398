# Sources are collected per folder so that adding a file needs no edit here.
function(qs_collect_sources out)
  set(result)
  foreach(dir IN LISTS ARGN)
    file(GLOB found CONFIGURE_DEPENDS ${dir}/*.cpp)
    list(APPEND result ${found})
  endforeach()
  set(${out} ${result} PARENT_SCOPE)
endfunction()

# One GoogleTest executable per test folder: tests/<area> becomes test_<area>.
# PATTERN picks only some of the folder's files (all .cpp files by default).
function(qs_add_test_area area)
  cmake_parse_arguments(QS "" "PATTERN" "LIBS" ${ARGN})
  if(NOT QS_PATTERN)
    set(QS_PATTERN "*.cpp")
  endif()
  file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${area}/${QS_PATTERN})
  if(NOT found)
    return()
  endif()
  string(REPLACE "/" "_" name "test_${area}")
  add_executable(${name} ${found})
  target_link_libraries(${name} PRIVATE testsupport ${QS_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
  # One variable only: the discovered tests' properties cannot carry a list.
  # Widget tests choose the offscreen platform themselves when none is set.
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "QS_TEST_BUILD_DIR=${CMAKE_BINARY_DIR}")
endfunction()

# A library over the .cpp files of some folders; header-only while a folder has none.
#   qs_add_library(name DIRS a b LINKS x y)
function(qs_add_library name)
  cmake_parse_arguments(QS "" "" "DIRS;LINKS" ${ARGN})
  qs_collect_sources(sources ${QS_DIRS})
  if(sources)
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC ${QS_LINKS})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  else()
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE ${QS_LINKS})
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
  endif()
endfunction()
