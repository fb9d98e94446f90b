# The script engine's sources, compiled into lumbase, and its own test
# program. Included from lumbase/CMakeLists.txt.
set(LUMBASE_SCRIPT_SOURCES
  ScriptLib/Cy_JFunctionObject.cpp
  ScriptLib/Cy_JGlobalObject.cpp
  ScriptLib/Cy_JObjectObject.cpp
  ScriptLib/Cy_Interpreter.cpp
  ScriptLib/Cy_ScriptModule.cpp
  ScriptLib/Cy_ExprOp.cpp
  ScriptLib/Cy_ParseUtil.cpp
  ScriptLib/Cy_ScriptCompiler.cpp
  ScriptLib/Cy_ScriptModuleContext.cpp
  ScriptLib/Cy_JArrayObject.cpp
  ScriptLib/Cy_ArrayElements.cpp
  ScriptLib/Cy_JBooleanObject.cpp
  ScriptLib/Cy_JDateObject.cpp
  ScriptLib/Cy_UserClassMapInfo.cpp
  ScriptLib/Cy_UserClassObject.cpp
  ScriptLib/Cy_ScriptDebugContext.cpp
  ScriptLib/Cy_UserInstanceObject.cpp
  ScriptLib/Cy_JErrorObject.cpp
  ScriptLib/Cy_ScriptErrors.cpp
  ScriptLib/Cy_JRegExpObject.cpp
  ScriptLib/Cy_JStringObject.cpp
  ScriptLib/Cy_JStringPatterns.cpp
  ScriptLib/Cy_JMathObject.cpp
  ScriptLib/Cy_JNumberObject.cpp
  ScriptLib/Cy_ScriptOwnerNames.cpp
)

# The script test host (tests/ScriptLib/Cy_ScriptTestHost.h), compiled once
# for the tests, fuzz targets and benchmarks that run scripts through it.
if(LUM_TESTS OR LUM_FUZZ OR LUM_BENCH)
  add_library(lumbase_script_testhost STATIC tests/ScriptLib/Cy_ScriptTestHost.cpp)
  target_link_libraries(lumbase_script_testhost PUBLIC lumbase)
  target_include_directories(lumbase_script_testhost PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/tests/ScriptLib)
  lum_private_includes(lumbase_script_testhost)
endif()

# Run-side tests of the engine and the table-driven conformance suite over
# the scripts in tests/script/.
lum_test(lumbase_script_tests
  SOURCES
    tests/ScriptLib/Cy_ScriptRunTest.cpp
    tests/ScriptLib/Cy_ScriptConformanceTest.cpp
    tests/ScriptLib/Cy_ScriptBudgetTest.cpp
    tests/ScriptLib/Cy_JRegExpObjectTest.cpp
    tests/ScriptLib/Cy_JDateObjectTest.cpp
    tests/ScriptLib/Cy_ScriptDebugTest.cpp
    tests/ScriptLib/Cy_UserClassTest.cpp
    tests/ScriptLib/Cy_ScriptOwnerNamesTest.cpp
    tests/ScriptLib/Cy_ScriptGlobalNamesTest.cpp
    tests/ScriptLib/Cy_ScriptFramesTest.cpp
  LINK lumbase_script_testhost
  SHARDS 4)
lum_test_path(lumbase_script_tests LUM_SCRIPT_DIR ${CMAKE_CURRENT_SOURCE_DIR}/tests/ScriptLib/script)
if(TARGET lumbase_script_tests)
  target_include_directories(lumbase_script_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/tests/ScriptLib)
endif()

# The front end's own tests (tokenizer, compilers, declarations, modules).
lum_test(lumbase_compile_tests
  SOURCES tests/ScriptLib/Cy_ScriptCompileTest.cpp tests/ScriptLib/Cy_JArrayObjectTest.cpp
  LINK lumbase_script_testhost)
if(TARGET lumbase_compile_tests)
  target_include_directories(lumbase_compile_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/tests/ScriptLib)
endif()

# Compile-then-run of arbitrary text under an operation budget.
lum_fuzz(lumbase_fuzz_scriptrun
  SOURCE fuzz/ScriptRunFuzz.cpp
  CORPUS ${CMAKE_CURRENT_SOURCE_DIR}/fuzz/corpus/scriptrun
  LINK lumbase_script_testhost)

# Any text compiles or fails with a code; the tokenizer always advances.
lum_fuzz(lumbase_fuzz_scriptcompile
  SOURCE fuzz/ScriptCompileFuzz.cpp
  CORPUS ${CMAKE_CURRENT_SOURCE_DIR}/fuzz/corpus/scriptcompile
  LINK lumbase)

# Date text as the script Date reads it: NaN or a finite number, never more.
lum_fuzz(lumbase_fuzz_scriptdate
  SOURCE fuzz/ScriptDateTextFuzz.cpp
  CORPUS ${CMAKE_CURRENT_SOURCE_DIR}/fuzz/corpus/scriptdate
  LINK lumbase)

# The interpreter beside Duktape and MuJS on the same script texts (Release
# builds with -DLUM_BENCH=ON; Debian's duktape-dev and libmujs-dev; node, when
# present, runs in its own process).
if(LUM_BENCH)
  find_library(LUM_DUKTAPE_LIBRARY duktape)
  find_path(LUM_DUKTAPE_INCLUDE duktape.h)
  find_library(LUM_MUJS_LIBRARY mujs)
  find_path(LUM_MUJS_INCLUDE mujs.h)
  if(LUM_DUKTAPE_LIBRARY AND LUM_DUKTAPE_INCLUDE AND LUM_MUJS_LIBRARY AND LUM_MUJS_INCLUDE)
    lum_bench(lumbase_script_bench
      SOURCES bench/Cy_ScriptBench.cpp
      LINK lumbase_script_testhost ${LUM_DUKTAPE_LIBRARY} ${LUM_MUJS_LIBRARY} m)
    target_include_directories(lumbase_script_bench PRIVATE
      ${CMAKE_CURRENT_SOURCE_DIR}/tests/ScriptLib ${LUM_DUKTAPE_INCLUDE} ${LUM_MUJS_INCLUDE})
  else()
    message(STATUS "duktape or mujs not found: lumbase_script_bench is not built")
  endif()
endif()

# RegExp compile and exec, and the String pattern methods, on bytes from
# outside.
lum_fuzz_set(lumbase regexpexec:RegExpExecFuzz stringpatterns:StringPatternsFuzz)

# The interpreter's inner loop and the value, text and member-table code it
# runs on every operation gain from GCC's fuller inlining and unrolling at
# -O3; optimised builds compile them so, debug and sanitizer builds keep
# their own level.
set_source_files_properties(
  ${LUMBASE_SCRIPT_SOURCES}
  value/Cy_Variant.cpp
  value/Cy_VariantConvert.cpp
  value/Cy_VariantValues.cpp
  value/Cy_VariantOps.cpp
  value/Cy_VariantArray.cpp
  object/Cy_Object.cpp
  object/Cy_ArrayObjectBase.cpp
  text/Cy_SharedBuffer.cpp
  text/Cy_XString.cpp
  core/Cy_Array.cpp
  PROPERTIES COMPILE_OPTIONS "$<$<CONFIG:Release,RelWithDebInfo>:-O3>")
# The interpreter's loop is one large function: GCC may let it grow further
# by inlining, so that the small steps it takes on every operation stay
# part of it; and the unit (with the files of Interpreter/ it includes) is
# large enough that GCC's limit on how much a whole unit may grow by
# inlining would otherwise leave small helpers (value copies, table reads)
# as calls.
set_property(SOURCE ScriptLib/Cy_Interpreter.cpp APPEND PROPERTY COMPILE_OPTIONS
  "$<$<AND:$<CONFIG:Release,RelWithDebInfo>,$<CXX_COMPILER_ID:GNU>>:--param=large-function-growth=2000;--param=inline-unit-growth=800>")
