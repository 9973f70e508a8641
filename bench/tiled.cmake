platformer_bench(tiled_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/tiled/TiledMapBench.cpp DEPS rt_data rt_physics rt_render)
