# Runs one test program over a filter on the GTK back end and tells CTest
# how it went: a program that failed fails; one whose tests all skipped (no
# display, or a tool the tests need is missing) prints the line CTest takes
# as a skip; otherwise it passes. A single skipped test among passing ones
# no longer hides the others' failures, nor counts the run as skipped.
#
#   cmake -Dprogram=PATH -Dfilter=FILTER -P GtestOnDisplay.cmake
execute_process(COMMAND ${program} --gtest_filter=${filter}
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE out)
message("${out}")
if(NOT code EQUAL 0)
  message(FATAL_ERROR "the tests failed (exit ${code})")
endif()
if(out MATCHES "\\[  PASSED  \\] 0 tests")
  message("display tests: every test skipped")
endif()
