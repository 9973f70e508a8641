platformer_bench(player_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/player/MoveBench.cpp DEPS player)
