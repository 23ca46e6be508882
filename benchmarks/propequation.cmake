# One paint of a wizard's typeset preview: parse, measure the ink and fit
# the symbol to its frame, as every repaint of the integral, limit and root
# wizards does.
uvo_add_benchmark(bench_equationpreview uvo_propequation Qt6::Gui)
