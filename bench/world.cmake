platformer_bench(world_bench
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/world/PoolBench.cpp ${CMAKE_CURRENT_LIST_DIR}/support/AllocationCounter.cpp
  DEPS world)
