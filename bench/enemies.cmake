platformer_bench(enemies_bench
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/enemies/EnemyCrowdBench.cpp ${CMAKE_CURRENT_LIST_DIR}/support/AllocationCounter.cpp
  DEPS app_lib enemies)
