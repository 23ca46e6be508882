# The film strip repainting ten graph pages (goal: under 50 ms).
uvo_add_benchmark(bench_filmstrip uvo_document Qt6::Widgets)

# The document window on the offscreen platform: an arrow key's pan of a
# function drawn as the most points a page draws, and the repaint.
uvo_add_benchmark(bench_window uvo_app Qt6::Widgets Qt6::Test)
