# The crossing search of a page with 10 and 100 functions on a 1000 by 700
# plane.
uvo_add_benchmark(bench_intersections uvo_document Qt6::Gui)
