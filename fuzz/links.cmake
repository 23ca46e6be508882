# The update server's reply: version lines parsed and the offers chosen from
# arbitrary bytes.
if(TARGET uvo_app)
  uvo_add_fuzzer(fuzz_updatereply LIBS uvo_app)
endif()
