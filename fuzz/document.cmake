# Document bodies: a collection record (or an older single page) or one
# page record, from arbitrary bytes.
if(TARGET uvo_document)
  uvo_add_fuzzer(fuzz_document LIBS uvo_document Qt6::Widgets)
endif()
