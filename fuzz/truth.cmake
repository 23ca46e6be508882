# The truth check on generated functions, views, pages and angle units that
# the fuzzer's bytes choose: every statement of the page is held against
# the check's own evaluation (tests/common/truthcheck.h), and a finding
# aborts with its report.
if(TARGET uvo_document)
  uvo_add_fuzzer(fuzz_truth LIBS uvo_document Qt6::Widgets)
  target_include_directories(fuzz_truth PRIVATE ${PROJECT_SOURCE_DIR}/tests)
endif()
