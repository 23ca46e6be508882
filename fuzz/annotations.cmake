# Annotation records of every layout generation, and annotation HTML laid
# out and painted.
if(TARGET uvo_annotations)
  uvo_add_fuzzer(fuzz_annotations LIBS uvo_annotations Qt6::Widgets)
endif()
