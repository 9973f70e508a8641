platformer_bench(startup_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/app/StartupBench.cpp)
target_compile_definitions(startup_bench PRIVATE PLATFORMER_PROGRAM="$<TARGET_FILE:platformer>")
add_dependencies(startup_bench platformer)
