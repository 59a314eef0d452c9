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

# Every target shares one precompiled header: one per target would cost some 150 MB of disk each. The headers only
# read QtCore's own macros, so the other Qt modules' definitions on a target do not make it invalid; -Winvalid-pch
# with -Werror would fail the build if they ever did.
add_library(tovanel_pch STATIC ${CMAKE_CURRENT_LIST_DIR}/PrecompiledHeader.cpp)
target_link_libraries(tovanel_pch PRIVATE Qt6::Core)
target_compile_options(tovanel_pch PRIVATE ${TOVANEL_COMMON_OPTIONS})
target_compile_definitions(tovanel_pch PRIVATE QT_NO_KEYWORDS)
target_precompile_headers(tovanel_pch PRIVATE ${TOVANEL_PCH_HEADERS})

function(tovanel_apply_defaults target)
  target_compile_options(${target} PRIVATE ${TOVANEL_COMMON_OPTIONS})
  target_compile_definitions(${target} PRIVATE QT_NO_KEYWORDS)
  target_precompile_headers(${target} REUSE_FROM tovanel_pch)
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

# One test program per tests/ folder, mirroring src/. Every .cpp file in the folder belongs to it.
#
#   tovanel_folder_tests(<target> DEPS <targets...> [PROPERTIES <ctest properties...>])
function(tovanel_folder_tests target)
  cmake_parse_arguments(ARG "" "SHARDS" "DEPS;PROPERTIES;LAUNCHER" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  add_executable(${target} ${sources})
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/tests ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${target} PRIVATE ${ARG_DEPS} tovanel_testmain GTest::gtest GTest::gmock)
  tovanel_apply_defaults(${target})
  # One ctest entry per program: starting a QApplication per test case would cost more than most cases take.
  # LAUNCHER runs the program inside something of its own, such as a private desktop session.
  # SHARDS n splits a long program into n ctest entries (googletest's own sharding), each with its own time limit.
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
      ENVIRONMENT "${environment};GTEST_TOTAL_SHARDS=${ARG_SHARDS};GTEST_SHARD_INDEX=${shard}" ${ARG_PROPERTIES})
  endforeach()
endfunction()

# One benchmark program per file in bench/.
function(tovanel_benchmark target source)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  add_executable(${target} ${source})
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${target} PRIVATE ${ARG_DEPS} benchmark::benchmark)
  tovanel_apply_defaults(${target})
endfunction()
