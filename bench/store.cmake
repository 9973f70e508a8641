platformer_bench(store_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/store/StoreBench.cpp DEPS rt_store)
