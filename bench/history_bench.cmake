# Local history speed: insert, listing and page filter for a large history, UI-thread stalls
# while the database works, and parsing of a large translation. Build with the release preset.
add_executable(history_bench ${CMAKE_CURRENT_LIST_DIR}/history_bench.cpp)
target_link_libraries(history_bench PRIVATE quelm_core quelm_market_cn)
