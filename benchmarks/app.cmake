# The film strip repainting ten graph pages (goal: under 50 ms).
uvo_add_benchmark(bench_filmstrip uvo_document Qt6::Widgets)
