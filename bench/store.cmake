platformer_bench(store_bench
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/store/StoreBench.cpp ${CMAKE_CURRENT_LIST_DIR}/support/AllocationCounter.cpp
          ${CMAKE_CURRENT_LIST_DIR}/support/ScriptedLevel.cpp
  DEPS app_lib SQLite::SQLite3)
target_compile_definitions(store_bench PRIVATE PLATFORMER_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
