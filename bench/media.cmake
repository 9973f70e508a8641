platformer_bench(media_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/media/MediaBench.cpp DEPS rt_anim rt_audio rt_input)
