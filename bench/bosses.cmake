platformer_bench(bosses_bench
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/bosses/BossFightBench.cpp ${CMAKE_CURRENT_LIST_DIR}/support/AllocationCounter.cpp
          ${CMAKE_CURRENT_LIST_DIR}/support/ScriptedLevel.cpp
  DEPS app_lib bosses)
target_compile_definitions(bosses_bench PRIVATE PLATFORMER_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
