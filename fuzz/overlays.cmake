# The overlay records (current and raw layouts), the stored texts of points
# of interest, and exact integrals of arbitrary function texts and bounds.
if(TARGET uvo_overlays)
  uvo_add_fuzzer(fuzz_overlays LIBS uvo_overlays uvo_plane uvo_function)
endif()
