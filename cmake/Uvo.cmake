# uvo_add_library(<target> [DEPS <targets...>])
# One static library per source folder: every .cpp and .h directly in the
# folder (not its sub-folders) belongs to it. Includes are written from the
# repository root ("foundation/numbertext.h").
function(uvo_add_library target)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB _sources CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h
       ${CMAKE_CURRENT_SOURCE_DIR}/*.qrc)
  add_library(${target} STATIC ${_sources})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${target} PUBLIC ${ARG_DEPS})
endfunction()

# uvo_add_test(<name> SOURCES <files...> LIBS <targets...>)
# A Qt Test program run by CTest on the offscreen platform.
function(uvo_add_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/tests)
  target_compile_definitions(${name} PRIVATE UVO_TEST_DATA_DIR="${PROJECT_SOURCE_DIR}/tests/data"
                                             UVO_TEST_OUTPUT_DIR="${PROJECT_BINARY_DIR}/pictures")
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} Qt6::Test Qt6::Widgets)
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 300)
endfunction()

# uvo_add_tests(LIBS <targets...>)
# Every tst_*.cpp directly in the calling folder becomes one test program.
function(uvo_add_tests)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  file(GLOB _tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tst_*.cpp)
  foreach(_src IN LISTS _tests)
    get_filename_component(_name ${_src} NAME_WE)
    uvo_add_test(${_name} SOURCES ${_src} LIBS ${ARG_LIBS})
  endforeach()
endfunction()
