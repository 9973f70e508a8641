platformer_bench(level_bench
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/level/LevelPlayBench.cpp ${CMAKE_CURRENT_LIST_DIR}/support/AllocationCounter.cpp
          ${CMAKE_CURRENT_LIST_DIR}/support/ScriptedLevel.cpp
  DEPS app_lib)
target_compile_definitions(level_bench PRIVATE PLATFORMER_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
platformer_bench(platform_bench
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/level/PlatformRideBench.cpp ${CMAKE_CURRENT_LIST_DIR}/support/AllocationCounter.cpp
  DEPS app_lib)
