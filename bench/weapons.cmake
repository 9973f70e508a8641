platformer_bench(weapons_bench
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/weapons/BulletBench.cpp ${CMAKE_CURRENT_LIST_DIR}/support/AllocationCounter.cpp
  DEPS player_weapons)
