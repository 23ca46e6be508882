# Redrawing an unchanged annotation, and the hover path of the annotation
# mode (plain text, placeholders, parse and draw of a fresh text).
uvo_add_benchmark(bench_annotations uvo_annotations Qt6::Widgets)
