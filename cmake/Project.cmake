# Shared compile settings and helpers for every target of the project.

add_library(project_options INTERFACE)
target_include_directories(project_options INTERFACE ${PROJECT_SOURCE_DIR})
target_compile_options(project_options INTERFACE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor
  -Wold-style-cast -Wcast-align -Woverloaded-virtual -Wnull-dereference -Wimplicit-fallthrough)
if(PLATFORMER_WERROR)
  target_compile_options(project_options INTERFACE -Werror)
endif()
if(PLATFORMER_SANITIZE)
  target_compile_options(project_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer
    -fno-sanitize-recover=undefined)
  target_link_options(project_options INTERFACE -fsanitize=address,undefined)
endif()

if(PLATFORMER_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "PLATFORMER_FUZZ needs clang (use the fuzz preset)")
  endif()
  # Everything is instrumented for coverage and checked by the sanitizers; fuzz/ links libFuzzer.
  # Clang 14 cannot emit the function-type check beside coverage in coroutines (Routines).
  target_compile_options(project_options INTERFACE -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize=function
    -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(project_options INTERFACE -fsanitize=address,undefined)
endif()

# Where the program finds its data when run from the build tree.
set(PLATFORMER_ASSETS_DIR ${PROJECT_SOURCE_DIR}/assets)

# platformer_library(name SOURCES ... DEPS ...): one static library per runtime or game folder.
function(platformer_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_link_libraries(${name} PUBLIC project_options ${ARG_DEPS})
endfunction()

# platformer_test(name SOURCES ... DEPS ...): one GoogleTest executable registered with CTest.
function(platformer_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES} ${PROJECT_SOURCE_DIR}/tests/TestEnvironment.cpp)
  target_link_libraries(${name} PRIVATE project_options ${ARG_DEPS} GTest::gtest_main Threads::Threads)
  target_compile_definitions(${name} PRIVATE PLATFORMER_ASSETS_DIR="${PLATFORMER_ASSETS_DIR}"
    PLATFORMER_BINARY_DIR="${PROJECT_BINARY_DIR}" PLATFORMER_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  include(GoogleTest)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60)
endfunction()

# platformer_bench(name SOURCES ... DEPS ...): one Google Benchmark executable.
function(platformer_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE project_options ${ARG_DEPS} benchmark::benchmark_main)
  target_compile_definitions(${name} PRIVATE PLATFORMER_ASSETS_DIR="${PLATFORMER_ASSETS_DIR}")
endfunction()
