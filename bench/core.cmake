platformer_bench(core_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/core/CoreBench.cpp DEPS rt_core)
