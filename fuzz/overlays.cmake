# The overlay records (current and raw layouts) and the stored texts of
# points of interest.
if(TARGET uvo_overlays)
  uvo_add_fuzzer(fuzz_overlays LIBS uvo_overlays)
endif()
