# One static library per source folder. Every .cpp file directly inside the folder belongs to it, so adding a file
# needs no CMake edit.
#
#   tovanel_folder_library(<target> DEPS <targets...>)
#
# The include root is src/, so code includes "clipboard/ClipboardEntry.h" and the like.

set(TOVANEL_WARNINGS -Wall -Wextra -Wpedantic -Wshadow=local -Wnon-virtual-dtor -Werror)
# -pthread on every target, not only those that link a thread-using library: it defines _REENTRANT, which the shared
# precompiled header below must see the same way everywhere.
set(TOVANEL_COMMON_OPTIONS ${TOVANEL_WARNINGS} -pthread)

# The headers nearly every file includes, precompiled twice: once for the libraries, the program and the tools, and
# once more with googletest for the test programs. Each precompiled header is a file of 160 to 200 MB that every
# compile of its kind loads, so a header goes in only where most files include it, and there is one of each kind, not
# one per target. A precompiled header serves a compile only if the macros it was made with are defined alike there:
# the shared one is made with QtCore's alone, which every target defines (the Qt Gui and Widgets headers in it read
# no module macro), and the test programs' with those of the modules all of them link; -Winvalid-pch with -Werror
# fails the build where one would not be used. The libraries below the views link no Qt Gui or Widgets: what of them
# the header declares there is left unused (the layer check keeps their includes out).
set(TOVANEL_PCH_HEADERS
  <QtCore/QByteArray>
  <QtCore/QDateTime>
  <QtCore/QHash>
  <QtCore/QJsonArray>
  <QtCore/QJsonDocument>
  <QtCore/QJsonObject>
  <QtCore/QList>
  <QtCore/QObject>
  <QtCore/QString>
  <QtCore/QUuid>
  <functional>
  <memory>
  <optional>
  <string>
  <vector>)
list(APPEND TOVANEL_PCH_HEADERS
  <QtCore/QCoreApplication>
  <QtCore/QPointer>
  <QtCore/QStringList>
  <QtCore/QTimer>
  <QtGui/QFontMetricsF>
  <QtGui/QImage>
  <QtGui/QKeyEvent>
  <QtGui/QMouseEvent>
  <QtGui/QPainter>
  <QtGui/QPainterPath>
  <QtWidgets/QApplication>
  <QtWidgets/QLabel>
  <QtWidgets/QLineEdit>
  <QtWidgets/QVBoxLayout>
  <QtWidgets/QWidget>
  <algorithm>
  <cmath>)
set(TOVANEL_PCH_TEST_HEADERS
  ${TOVANEL_PCH_HEADERS}
  <QtCore/QDir>
  <QtCore/QFile>
  <QtCore/QTemporaryDir>
  <QtCore/QThread>
  <gtest/gtest.h>)

# Test programs are compiled with less optimisation than the code they test: what they run is mostly the libraries'
# (at -O2), and their own files, all googletest macros, would otherwise take the longest to compile of the build.
# -Og compiles them 5 to 30 % faster than -O1 (and faster than -O0, which emits more code for the same macros).
set(TOVANEL_TEST_OPTIMISATION $<$<CONFIG:RelWithDebInfo,Release>:-Og>)

set(tovanel_pch_source ${CMAKE_CURRENT_LIST_DIR}/PrecompiledHeader.cpp)
function(tovanel_add_pch target)
  cmake_parse_arguments(ARG "" "" "HEADERS;LINKS;INCLUDES;OPTIONS" ${ARGN})
  add_library(${target} STATIC ${tovanel_pch_source})
  target_link_libraries(${target} PRIVATE ${ARG_LINKS})
  target_include_directories(${target} SYSTEM PRIVATE ${ARG_INCLUDES})
  target_compile_options(${target} PRIVATE ${TOVANEL_COMMON_OPTIONS} ${ARG_OPTIONS})
  target_compile_definitions(${target} PRIVATE QT_NO_KEYWORDS)
  target_precompile_headers(${target} PRIVATE ${ARG_HEADERS})
endfunction()
tovanel_add_pch(tovanel_pch HEADERS ${TOVANEL_PCH_HEADERS} LINKS Qt6::Core
  INCLUDES $<TARGET_PROPERTY:Qt6::Gui,INTERFACE_INCLUDE_DIRECTORIES>
  $<TARGET_PROPERTY:Qt6::Widgets,INTERFACE_INCLUDE_DIRECTORIES>)
if(TOVANEL_BUILD_TESTS)
  tovanel_add_pch(tovanel_pch_tests HEADERS ${TOVANEL_PCH_TEST_HEADERS} LINKS Qt6::Widgets GTest::gtest
    OPTIONS ${TOVANEL_TEST_OPTIMISATION})
endif()

# The warnings, options and precompiled header of a target of ours; KIND tests for a test program.
#
#   tovanel_apply_defaults(<target> [KIND tests])
function(tovanel_apply_defaults target)
  cmake_parse_arguments(ARG "" "KIND" "" ${ARGN})
  target_compile_options(${target} PRIVATE ${TOVANEL_COMMON_OPTIONS})
  target_compile_definitions(${target} PRIVATE QT_NO_KEYWORDS)
  if(ARG_KIND STREQUAL "tests")
    target_compile_options(${target} PRIVATE ${TOVANEL_TEST_OPTIMISATION})
    target_precompile_headers(${target} REUSE_FROM tovanel_pch_tests)
  else()
    target_precompile_headers(${target} REUSE_FROM tovanel_pch)
  endif()
endfunction()

function(tovanel_folder_library target)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${target} PUBLIC ${ARG_DEPS})
  tovanel_apply_defaults(${target})
  set_property(GLOBAL APPEND PROPERTY TOVANEL_LIBRARIES ${target})
endfunction()

# One test program per tests/ folder that has a CMakeLists.txt, its folders mirroring src/. Every .cpp file in the
# folder belongs to it; with WITH_SUBFOLDERS also those of the folders below it that have no CMakeLists.txt of their
# own. Folders whose tests link mostly the same libraries share one program: each program links its libraries, with
# their debug information, once more.
#
#   tovanel_folder_tests(<target> [WITH_SUBFOLDERS] DEPS <targets...> [PROPERTIES <ctest properties...>])
function(tovanel_folder_tests target)
  cmake_parse_arguments(ARG "WITH_SUBFOLDERS" "SHARDS;WEIGHTS" "DEPS;PROPERTIES;LAUNCHER" ${ARGN})
  set(folder ${CMAKE_CURRENT_SOURCE_DIR})
  if(ARG_WITH_SUBFOLDERS)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h)
    file(GLOB_RECURSE own_lists CONFIGURE_DEPENDS ${folder}/*/CMakeLists.txt)
    foreach(list IN LISTS own_lists)
      get_filename_component(subfolder ${list} DIRECTORY)
      list(FILTER sources EXCLUDE REGEX "^${subfolder}/")
    endforeach()
  else()
    file(GLOB sources CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h)
  endif()
  add_executable(${target} ${sources})
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/tests ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${target} PRIVATE ${ARG_DEPS} tovanel_testmain GTest::gtest GTest::gmock)
  tovanel_apply_defaults(${target} KIND tests)
  # One ctest entry per program: starting a QApplication per test case would cost more than most cases take.
  # LAUNCHER runs the program inside something of its own, such as a private desktop session.
  # SHARDS n splits a long program into n ctest entries, each with its own time limit, that can run side by side;
  # WEIGHTS names the file of what each case took (tests/support/ShardPlan.h), so that long cases spread out.
  set(environment "QT_QPA_PLATFORM=offscreen;TOVANEL_TEST_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
  if(TOVANEL_SANITIZE)
    # Whichever way ctest is started: the leak checker skips what libraries keep for the process's life on purpose
    # (tests/support/lsan.supp), and undefined behaviour is reported with where it happened. The sanitizer's own
    # dlopen stands between the program and the loader, which then searches its run path instead of the program's:
    # the modules (src/modules) are found through the library path. The programs the tests start (tovanel in the
    # end-to-end tests) inherit all three.
    list(APPEND environment
      "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/support/lsan.supp:print_suppressions=0"
      "UBSAN_OPTIONS=print_stacktrace=1"
      "LD_LIBRARY_PATH=${TOVANEL_MODULE_BUILD_DIR}")
  endif()
  if(NOT ARG_SHARDS)
    add_test(NAME ${target} COMMAND ${ARG_LAUNCHER} $<TARGET_FILE:${target}> --gtest_color=no)
    set_tests_properties(${target} PROPERTIES ENVIRONMENT "${environment}" ${ARG_PROPERTIES})
    return()
  endif()
  math(EXPR last_shard "${ARG_SHARDS} - 1")
  foreach(shard RANGE ${last_shard})
    add_test(NAME ${target}_${shard} COMMAND ${ARG_LAUNCHER} $<TARGET_FILE:${target}> --gtest_color=no)
    set_tests_properties(${target}_${shard} PROPERTIES
      ENVIRONMENT "${environment};TOVANEL_TEST_SHARDS=${ARG_SHARDS};TOVANEL_TEST_SHARD=${shard};TOVANEL_TEST_WEIGHTS=${ARG_WEIGHTS}"
      ${ARG_PROPERTIES})
  endforeach()
endfunction()

# A gallery of tools/: a program that paints views into PNG files for looking at by eye. Its files compile with every
# build, so that a change to the views it shows cannot leave it behind unnoticed; the program itself is linked only
# when asked for (cmake --build --preset default --target <name>), since no test runs it and each link of the views
# with their debug information costs some 40 MB and seconds of the test command.
#
#   tovanel_gallery(<name> SOURCES <files...> DEPS <targets...> [INCLUDES <folders...>])
function(tovanel_gallery name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;INCLUDES" ${ARGN})
  add_library(${name}_objects OBJECT ${ARG_SOURCES})
  target_include_directories(${name}_objects PRIVATE ${ARG_INCLUDES})
  target_link_libraries(${name}_objects PUBLIC ${ARG_DEPS})
  tovanel_apply_defaults(${name}_objects)
  add_executable(${name} EXCLUDE_FROM_ALL $<TARGET_OBJECTS:${name}_objects>)
  target_link_libraries(${name} PRIVATE ${ARG_DEPS})
endfunction()

# One benchmark program per file in bench/.
function(tovanel_benchmark target source)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  add_executable(${target} ${source})
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${target} PRIVATE ${ARG_DEPS} benchmark::benchmark)
  tovanel_apply_defaults(${target})
endfunction()
