if(TARGET player_weapons AND TARGET world AND TARGET player_camera)
  platformer_bench(weapons_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/weapons/BulletBench.cpp ${CMAKE_CURRENT_LIST_DIR}/weapons/AllocationCounter.cpp DEPS player_weapons)
endif()
