# Sources are collected per folder so that adding a file needs no edit here.
function(qs_collect_sources out)
  set(result)
  foreach(dir IN LISTS ARGN)
    file(GLOB found CONFIGURE_DEPENDS ${dir}/*.cpp)
    list(APPEND result ${found})
  endforeach()
  qs_compile_alone_where_named(${result})
  set(${out} ${result} PARENT_SCOPE)
endfunction()

# In a unity build, a source that cannot share a batch is compiled alone, each
# parsing every header again: one on which g++ 12 gives a false warning only in
# a batch (qs2file_test.cpp; tcpserver.cpp, whose private class holds a
# file-local type), and two dialog sources (editselecteddlg.cpp, transfer.cpp)
# whose file-local names clash with a batch neighbour's. A clash is mended
# rather than listed here: a value or helper two sources share goes into one
# header they both include, a name they merely share is renamed, and a
# fixture's own constant becomes its member. Named by file name, wherever its
# folder.
set(QS_COMPILED_ALONE
  editselecteddlg.cpp qs2file_test.cpp tcpserver.cpp transfer.cpp)
function(qs_compile_alone_where_named)
  foreach(source IN LISTS ARGN)
    get_filename_component(name ${source} NAME)
    if(name IN_LIST QS_COMPILED_ALONE)
      set_source_files_properties(${source} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
    endif()
  endforeach()
endfunction()

# The files of a target whose every source must be seen to compile alone
# (QS_FILE_BY_FILE in CMakeLists.txt).
function(qs_compile_file_by_file target)
  if(QS_FILE_BY_FILE)
    set_target_properties(${target} PROPERTIES UNITY_BUILD OFF)
  endif()
endfunction()

# One GoogleTest executable per test folder: tests/<area> becomes test_<area>.
# PATTERN picks only some of the folder's files, by one or more globs (all .cpp files by default).
# SHARDS splits the area's tests over that many processes (one by default).
function(qs_add_test_area area)
  cmake_parse_arguments(QS "" "SHARDS" "PATTERN;LIBS" ${ARGN})
  if(NOT QS_PATTERN)
    set(QS_PATTERN "*.cpp")
  endif()
  list(TRANSFORM QS_PATTERN PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/${area}/)
  file(GLOB_RECURSE found CONFIGURE_DEPENDS ${QS_PATTERN})
  if(NOT found)
    return()
  endif()
  qs_compile_alone_where_named(${found})
  string(REPLACE "/" "_" name "test_${area}")
  add_executable(${name} ${found})
  target_link_libraries(${name} PRIVATE testsupport ${QS_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
  if(QS_TEST_EACH_ALONE)
    # One variable only: the discovered tests' properties cannot carry a list.
    # Widget tests choose the offscreen platform themselves when none is set.
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST
      PROPERTIES ENVIRONMENT "QS_TEST_BUILD_DIR=${CMAKE_BINARY_DIR}")
  else()
    qs_add_test_shards(${name} "${QS_SHARDS}")
  endif()
endfunction()

# Starting a sanitized test program costs more than most of its tests: run
# per test, the suite spent thirty times longer starting processes than testing.
# So each area runs in a few processes; GoogleTest shares the tests out.
# One test alone: GTEST_FILTER=Suite.Name ctest --preset test -R test_<area>
function(qs_add_test_shards name shards)
  if(NOT shards)
    set(shards 1)
  endif()
  math(EXPR last "${shards} - 1")
  foreach(index RANGE ${last})
    set(test ${name})
    if(shards GREATER 1)
      set(test ${name}_${index})
    endif()
    add_test(NAME ${test} COMMAND ${name})
    set_tests_properties(${test} PROPERTIES ENVIRONMENT
      "QS_TEST_BUILD_DIR=${CMAKE_BINARY_DIR};GTEST_TOTAL_SHARDS=${shards};GTEST_SHARD_INDEX=${index}")
  endforeach()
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
