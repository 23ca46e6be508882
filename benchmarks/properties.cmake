# One keystroke in the Quick Entry page of a graph with ten functions: the
# function list is rebuilt from the text and the preview is painted.
if(TARGET uvo_properties)
  uvo_add_benchmark(bench_quickentry uvo_properties Qt6::Widgets)
endif()
