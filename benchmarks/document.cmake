# A graph page at 1000 by 700 pixels: a full frame of ten functions, a
# repaint with nothing changed, one slider step, and a feasible region on a
# fine grid.
uvo_add_benchmark(bench_page uvo_document Qt6::Widgets)
