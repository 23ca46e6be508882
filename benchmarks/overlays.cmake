# Recalculating integrals and redrawing a table of values on a 1000 by 700
# plane.
uvo_add_benchmark(bench_overlays uvo_overlays Qt6::Gui)
