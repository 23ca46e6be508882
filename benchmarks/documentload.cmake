# Opening a document of 100 graph pages through the program's reader
# (goal: at most 150 ms).
uvo_add_benchmark(bench_document uvo_app)
