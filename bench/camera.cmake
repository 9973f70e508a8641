platformer_bench(camera_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/camera/FollowBench.cpp DEPS player_camera)
