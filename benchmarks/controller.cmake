# The graph page's controller: the hover annotation rebuilt on every
# pointer move, and the drag of a marked point with one undo step a move.
uvo_add_benchmark(bench_controller uvo_document Qt6::Widgets)
