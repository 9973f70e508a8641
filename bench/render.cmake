platformer_bench(render_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/render/RenderBench.cpp DEPS rt_ui)
