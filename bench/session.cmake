platformer_bench(session_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/session/SavedProgressBench.cpp DEPS session)
