platformer_bench(physics_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/physics/PhysicsBench.cpp DEPS rt_physics)
