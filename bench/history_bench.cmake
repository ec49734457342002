# Local history speed: insert, listing and page filter for a large history, UI-thread stalls
# while the database works, and parsing of a large translation. Build with the release preset.
add_library(history_bench_samples STATIC ${CMAKE_CURRENT_LIST_DIR}/history_samples.cpp)
target_link_libraries(history_bench_samples PUBLIC quelm_core)
add_executable(history_bench ${CMAKE_CURRENT_LIST_DIR}/history_bench.cpp)
target_link_libraries(history_bench PRIVATE history_bench_samples quelm_market_cn)

# The history page over a large local history: first frame, scrolling, searching and memory
# over repeated opening. Needs a display.
add_executable(history_page_bench ${QUELM_PAGE_BENCH_SCOPE}
  ${CMAKE_CURRENT_LIST_DIR}/history_page_bench.cpp)
target_link_libraries(history_page_bench PRIVATE
  history_bench_samples quelm_ui quelm_test_support quelm_market_cn)
