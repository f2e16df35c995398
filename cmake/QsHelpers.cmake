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

# In a unity build, a source whose file-local names (an anonymous namespace's
# constants and helpers, or a class holding such a type) clash with a batch
# neighbour's is compiled alone, as is one on which g++ 12 gives a false
# warning only in a batch (qs2file_test.cpp). Named by file name, wherever its folder.
set(QS_COMPILED_ALONE
  autolayoutstems.cpp basenoteimpl.cpp channelpressure.cpp clefoffsets.cpp connectordrawing_test.cpp
  displayguitartab.cpp displayguitartab_test.cpp displaylist.cpp displaylistmove.cpp editselecteddlg.cpp event.cpp
  eventimpl.cpp eventproxyfactory_test.cpp eventproxyfactorynotes.cpp filtersets.cpp keysig.cpp logcapture.cpp
  markingdrawing_test.cpp metronome_test.cpp midieventdlg.cpp midievents_test.cpp midifilereaderevents.cpp
  midifilereadertracks.cpp midifilewriter.cpp midifilewriternotes.cpp musictooltype.cpp notedrawing_test.cpp
  noteediting.cpp noteeditor.cpp numbertext.cpp pagewindowmouse.cpp pitchfields.cpp pitchtransposition.cpp
  pitchtransposition_test.cpp pitchwheeldlg.cpp qs2file_test.cpp qs2filewriter.cpp qscontextdump.cpp
  qscontextinit_test.cpp region_test.cpp rtmidioutputport.cpp rulerconstruction_test.cpp rulerstaves.cpp
  scaleregion.cpp selectcommand.cpp selectdlg.cpp selectednoteseditor.cpp smfchunks_test.cpp songlyricedits.cpp
  songregions.cpp songselectionedits.cpp stavedrawing_test.cpp stavelist.cpp stavetitleposition.cpp
  symboldrawing_test.cpp sysex.cpp sysexmessage.cpp tcpserver.cpp testnote.cpp text.cpp
  tieimpldisplayobjects_test.cpp tiob.cpp transfer.cpp writeapiece_test.cpp)
function(qs_compile_alone_where_named)
  foreach(source IN LISTS ARGN)
    get_filename_component(name ${source} NAME)
    if(name IN_LIST QS_COMPILED_ALONE)
      set_source_files_properties(${source} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
    endif()
  endforeach()
endfunction()

# One GoogleTest executable per test folder: tests/<area> becomes test_<area>.
# PATTERN picks only some of the folder's files, by one or more globs (all .cpp files by default).
function(qs_add_test_area area)
  cmake_parse_arguments(QS "" "" "PATTERN;LIBS" ${ARGN})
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
