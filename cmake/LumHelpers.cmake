# Small helpers so that every deliverable declares its library, tests,
# fuzz targets and benchmarks the same way.
include(GNUInstallDirs)
include(GoogleTest)
include(${CMAKE_CURRENT_LIST_DIR}/LumFolders.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/LumLayers.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/LumLibraryLayers.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/LumPublicHeaders.cmake)

# lum_library(name SOURCES ... [LINK ...] [PUBLIC_HEADERS file]): a shared
# library lib<name>.so.
#
# Other code includes its public headers as "<name>/<path>.h"; those headers
# are linked into one staging folder in the build tree, which is the only
# include folder the library exports. Private headers (*_p.h) stay reachable
# from the library's own sources, tests and fuzz targets only, as
# "<path>_p.h" from the library's folder.
#
# A library that names a PUBLIC_HEADERS file exports only the headers that
# file lists (cmake/LumPublicHeaders.cmake); its other headers keep their names
# and are included the same way, "<name>/<path>.h", but are staged in a
# folder of their own that only the library, its tests, fuzz targets,
# benchmarks and tools see.
set(LUM_INCLUDE_DIR ${CMAKE_BINARY_DIR}/include)
set(LUM_PRIVATE_INCLUDE_DIR ${CMAKE_BINARY_DIR}/private-include)
function(lum_library name)
  cmake_parse_arguments(ARG "" "PUBLIC_HEADERS" "SOURCES;LINK" ${ARGN})
  add_library(${name} SHARED ${ARG_SOURCES})
  # Calls between a library's own files bind inside it at link time, with no
  # stub or address-table load: nothing interposes our exports.
  target_link_options(${name} PRIVATE $<$<CONFIG:Release,RelWithDebInfo>:-Wl,-Bsymbolic-functions>)
  lum_stage_public_headers(${name} ${ARG_PUBLIC_HEADERS})
  target_include_directories(${name}
    PUBLIC $<BUILD_INTERFACE:${LUM_INCLUDE_DIR}> $<INSTALL_INTERFACE:include>)
  lum_private_includes(${name})
  if(ARG_LINK)
    target_link_libraries(${name} PUBLIC ${ARG_LINK})
  endif()
  install(TARGETS ${name} LIBRARY DESTINATION lib)
  # In definition order, which is dependency order: tests/ loads them so.
  set_property(GLOBAL APPEND PROPERTY LUM_LIBRARIES ${name})
endfunction()

# lum_stage_public_headers(name [list file]): stages the library's headers,
# all of them public, or with a list file those it names public and the
# rest private.
function(lum_stage_public_headers name)
  lum_library_headers(${CMAKE_CURRENT_SOURCE_DIR} headers)
  set(public ${headers})
  set(private)
  if(ARGC GREATER 1)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${ARGV1})
    lum_public_headers(${name} ${CMAKE_CURRENT_SOURCE_DIR} ${ARGV1} public)
    set(private ${headers})
    if(public)
      list(REMOVE_ITEM private ${public})
    endif()
  endif()
  # Staged anew on each configure, so a moved or removed header leaves no link.
  file(REMOVE_RECURSE ${LUM_INCLUDE_DIR}/${name} ${LUM_PRIVATE_INCLUDE_DIR}/${name})
  foreach(header IN LISTS public)
    file(STRINGS ${CMAKE_CURRENT_SOURCE_DIR}/${header} private_include REGEX "^#[ \t]*include[ \t]*\"[^\"]*_p\\.h\"")
    if(private_include)
      message(FATAL_ERROR "${name}/${header} is public but includes a private header: ${private_include}")
    endif()
    lum_stage_header(${header} ${LUM_INCLUDE_DIR}/${name}/${header})
    get_filename_component(subfolder ${header} DIRECTORY)
    install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/${header} DESTINATION include/${name}/${subfolder})
  endforeach()
  foreach(header IN LISTS private)
    lum_stage_header(${header} ${LUM_PRIVATE_INCLUDE_DIR}/${name}/${name}/${header})
  endforeach()
  if(private)
    set_property(DIRECTORY PROPERTY LUM_PRIVATE_HEADER_FOLDER ${LUM_PRIVATE_INCLUDE_DIR}/${name})
  endif()
  lum_header_check(${name} ${public})
endfunction()

function(lum_stage_header header staged)
  get_filename_component(folder ${staged} DIRECTORY)
  file(MAKE_DIRECTORY ${folder})
  file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR}/${header} ${staged} SYMBOLIC)
endfunction()

# <name>_headers compiles every public header of the library alone, as a
# user of the library includes it (twice, so that a missing include guard
# shows too): a header that leans on what its includer happened to include
# first fails here. The target "headers" builds them for every library;
# they are not part of the default build, and the full run of
# scripts/test.sh builds them.
#
# Each header is still a translation unit of its own, but what most of
# them cost is reading the header they include first, which many share
# (the object model's base, the engine's export header). The headers of a
# library that open with the same #include (nothing but comments and the
# include guard before it) are checked together, in a target that
# precompiles that one header: compiling the precompiled header and then
# the checked one reads exactly what the checked header alone reads, in
# the same order, since its own first include then finds the include guard
# set. Headers that share their first include with fewer than
# LUM_HEADER_GROUP_MIN others, or open otherwise, compile as they are.
add_custom_target(headers)
set(LUM_HEADER_GROUP_MIN 3)
function(lum_header_check name)
  set(folder ${CMAKE_CURRENT_BINARY_DIR}/header-check)
  set(sources)
  set(firsts)
  foreach(header IN LISTS ARGN)
    string(MAKE_C_IDENTIFIER ${header} id)
    # Written only when it changes, so a configure rebuilds nothing.
    file(CONFIGURE OUTPUT ${folder}/${id}.cpp
      CONTENT "#include \"${name}/${header}\"\n#include \"${name}/${header}\"\n")
    list(APPEND sources ${folder}/${id}.cpp)
    get_filename_component(subfolder ${header} DIRECTORY)
    lum_first_include(${CMAKE_CURRENT_SOURCE_DIR}/${header} ${LUM_INCLUDE_DIR}/${name}/${subfolder} first)
    if(first)
      string(MAKE_C_IDENTIFIER ${first} first_id)
      list(APPEND firsts ${first_id})
      set_property(DIRECTORY APPEND PROPERTY LUM_HEADERS_FIRST_${first_id} ${folder}/${id}.cpp)
      set_property(DIRECTORY PROPERTY LUM_HEADERS_FIRST_NAME_${first_id} ${first})
    endif()
  endforeach()
  # Those of headers that are gone or no longer public go.
  file(GLOB stale ${folder}/*.cpp)
  if(sources AND stale)
    list(REMOVE_ITEM stale ${sources})
  endif()
  if(stale)
    file(REMOVE ${stale})
  endif()
  if(NOT sources)
    return()
  endif()
  set(groups)
  if(firsts)
    list(REMOVE_DUPLICATES firsts)
  endif()
  foreach(first_id IN LISTS firsts)
    get_property(members DIRECTORY PROPERTY LUM_HEADERS_FIRST_${first_id})
    set_property(DIRECTORY PROPERTY LUM_HEADERS_FIRST_${first_id})
    list(LENGTH members count)
    if(count LESS LUM_HEADER_GROUP_MIN)
      continue()
    endif()
    get_property(first DIRECTORY PROPERTY LUM_HEADERS_FIRST_NAME_${first_id})
    list(LENGTH groups index)
    set(group ${name}_headers_${index})
    lum_header_check_target(${group} ${name} ${members})
    target_precompile_headers(${group} PRIVATE "\"${first}\"")
    if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
      target_compile_options(${group} PRIVATE -Xclang -fno-pch-timestamp)
    endif()
    list(APPEND groups ${group})
    list(REMOVE_ITEM sources ${members})
  endforeach()
  if(sources)
    lum_header_check_target(${name}_headers ${name} ${sources})
  endif()
endfunction()

# An object library that compiles header checks of the library <name>,
# as the library's users see its headers: with the include folders of
# the library and of what it links.
function(lum_header_check_target target name)
  add_library(${target} OBJECT EXCLUDE_FROM_ALL ${ARGN})
  # Alone means a translation unit of its own.
  set_target_properties(${target} PROPERTIES LUM_UNITY OFF)
  target_link_libraries(${target} PRIVATE ${name})
  add_dependencies(headers ${target})
endfunction()

# Tests, fuzz targets, benchmarks and tools of a library may use its private
# headers, and the headers it keeps to itself.
function(lum_private_includes target)
  target_include_directories(${target} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
  get_property(folder DIRECTORY PROPERTY LUM_PRIVATE_HEADER_FOLDER)
  if(folder)
    target_include_directories(${target} PRIVATE ${folder})
  endif()
endfunction()

# lum_test(name SOURCES ... LINK ... [SHARDS n]): one GoogleTest program
# whose tests share a process, registered with CTest as n processes
# <name>.shard1 .. <name>.shard<n> (1 unless given), each running every
# n-th test, so that CTest still runs a large program in parallel. A
# failing shard names its failing tests in its output; each shard writes
# its results to test-results/<shard>.xml in the build folder, where
# scripts/test.sh counts the tests. The main (LumTestMain.cpp) picks the
# tests LUM_TEST_REGEX names. A library whose tests change process-wide
# state links a listener that puts it back (lumcore: lumcore_testsupport).
set(LUM_TEST_RESULTS ${CMAKE_BINARY_DIR}/test-results)
# What the leak-checked runs (the test shards, the fuzz replays) give the
# address sanitizer. The compiler's runtime takes a dynamic TLS block that
# happens to start 16 bytes into a page for one laid out as glibc 2.19 did,
# and reads the two words before it as the block's place and size; the leak
# check at exit then scans that made-up range and dies ("Tracer caught
# signal 11"), now and then, with every test passed. Not intercepting
# __tls_get_addr leaves those blocks unrecorded instead.
set(LUM_LEAK_CHECK_ASAN_OPTIONS detect_leaks=1:intercept_tls_get_addr=0)
function(lum_test name)
  if(NOT LUM_TESTS)
    return()
  endif()
  cmake_parse_arguments(ARG "" "SHARDS" "SOURCES;LINK" ${ARGN})
  if(NOT ARG_SHARDS)
    set(ARG_SHARDS 1)
  endif()
  if(NOT TARGET lum_testmain)
    add_library(lum_testmain OBJECT ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/LumTestMain.cpp)
    target_link_libraries(lum_testmain PRIVATE GTest::gtest)
    lum_test_program(lum_testmain)
  endif()
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LINK} lum_testmain GTest::gtest)
  lum_private_includes(${name})
  lum_test_program(${name})
  lum_test_shards(${name} ${name} ${ARG_SHARDS})
  # An application without a theme of its own takes the engine's default
  # theme from beside the engine's library; a test program built alone
  # (scripts/test.sh --quick) would otherwise run without it and ask the
  # application's server for it instead.
  if(TARGET lumcore_default_theme)
    add_dependencies(${name} lumcore_default_theme)
  endif()
endfunction()

# lum_test_shards(program prefix n [ARGS ...]): the CTest entries
# <prefix>.shard1 .. <prefix>.shard<n> of a test program, run with ARGS.
# Tests probe allocation failure on purpose: the sanitizer must answer null
# as the pool does, not stop the program.
function(lum_test_shards program prefix shards)
  cmake_parse_arguments(ARG "" "" "ARGS;ENVIRONMENT" ${ARGN})
  math(EXPR last "${shards} - 1")
  foreach(index RANGE ${last})
    math(EXPR number "${index} + 1")
    set(test ${prefix}.shard${number})
    add_test(NAME ${test} COMMAND ${program} ${ARG_ARGS})
    set(environment GTEST_TOTAL_SHARDS=${shards} GTEST_SHARD_INDEX=${index}
      GTEST_OUTPUT=xml:${LUM_TEST_RESULTS}/${test}.xml ASAN_OPTIONS=allocator_may_return_null=1:${LUM_LEAK_CHECK_ASAN_OPTIONS}
      ${ARG_ENVIRONMENT})
    set_tests_properties(${test} PROPERTIES TIMEOUT 1800 ENVIRONMENT "${environment}")
  endforeach()
endfunction()

# The test framework's header takes each test file over a second to read,
# most of what a small test file costs; with LUM_TEST_PCH a test program
# reads it once, precompiled. The compiler cache keeps precompiled headers
# only under the sloppiness scripts/common.sh sets, and only clang's
# without the time stamp.
#
# A test program starts once for every test, so what it costs to start
# counts thousands of times: its own files carry no coverage feedback (only
# the fuzz targets read that, from the libraries), and it is linked at a
# fixed address, with no relocations of its own to apply at each start.
option(LUM_TEST_PCH "Precompile the test framework's header for each test program" OFF)
function(lum_test_program target)
  if(LUM_TEST_PCH)
    target_precompile_headers(${target} PRIVATE <gtest/gtest.h>)
    if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
      target_compile_options(${target} PRIVATE -Xclang -fno-pch-timestamp)
    endif()
  elseif(LUM_UNITY)
    # Read first all the same, before any file's own includes (X11's macros
    # None and Bool would break it), as the precompiled header is.
    target_compile_options(${target} PRIVATE $<$<COMPILE_LANGUAGE:CXX>:-includegtest/gtest.h>)
  endif()
  if(LUM_FUZZ)
    target_compile_options(${target} PRIVATE -fno-sanitize=fuzzer-no-link)
  endif()
  # GCC reads `if (c) EXPECT_EQ(...); else ...` as a dangling else, because
  # the test macros open an if of their own; the tests are written that way.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -Wno-dangling-else)
  endif()
  # The thread sanitizer wants its programs where position-independent
  # ones load.
  if(NOT LUM_SANITIZE STREQUAL "thread")
    target_link_options(${target} PRIVATE -no-pie)
  endif()
endfunction()

# lum_test_path(target NAME path): defines NAME as the path of a test data
# folder, written relative to the folder CTest runs the tests in (the binary
# folder). The compile line is then the same in every checkout, so the
# compiler cache serves a fresh clone what another one compiled.
function(lum_test_path target name path)
  if(NOT TARGET ${target})
    return()
  endif()
  file(RELATIVE_PATH relative ${CMAKE_CURRENT_BINARY_DIR} ${path})
  # On an interface library, for the programs that link it.
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    target_compile_definitions(${target} INTERFACE ${name}="${relative}")
  else()
    target_compile_definitions(${target} PRIVATE ${name}="${relative}")
  endif()
endfunction()

# lum_fuzz(name SOURCE file LINK ... CORPUS dir): a libFuzzer target and a
# CTest entry (label fuzz) that replays its seed corpus: every input once,
# with a fixed seed, so that the suite gives the same answer on every run
# and never searches for new inputs. LUM_FUZZ_RUNS above 0 lets the entry
# go on mutating, still from seed 1, until that many runs in all. Open-ended
# fuzzing, which writes what it finds outside the corpus, is scripts/fuzz.sh;
# it finds each target's corpus through fuzz-targets/<name> in the build.
# A replayed input may take 30 seconds: the suite runs beside every other
# test, and on a loaded machine the deepest seeds (40 nested frame sets)
# took past 10 seconds of wall time for about 3 of work.
set(LUM_FUZZ_RUNS 0 CACHE STRING "Runs in all of each fuzz target in the test suite (0: the corpus once)")
function(lum_fuzz name)
  if(NOT LUM_FUZZ)
    return()
  endif()
  cmake_parse_arguments(ARG "" "SOURCE;CORPUS" "LINK" ${ARGN})
  add_executable(${name} ${ARG_SOURCE})
  target_link_libraries(${name} PRIVATE ${ARG_LINK})
  lum_private_includes(${name})
  target_compile_options(${name} PRIVATE -fsanitize=fuzzer)
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  file(WRITE ${CMAKE_BINARY_DIR}/fuzz-targets/${name} "${ARG_CORPUS}\n")
  # The work folder comes first, so that whatever a run adds lands there and
  # never in the corpus of the source tree.
  set(work ${CMAKE_BINARY_DIR}/fuzz-work/replay/${name})
  add_test(NAME fuzz.${name}
    COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=${LUM_LEAK_CHECK_ASAN_OPTIONS}
      $<TARGET_FILE:${name}> -seed=1 -runs=${LUM_FUZZ_RUNS} -reload=0 -timeout=30
      -rss_limit_mb=2048 -artifact_prefix=${CMAKE_BINARY_DIR}/fuzz-work/replay/${name}- ${work} ${ARG_CORPUS})
  set_tests_properties(fuzz.${name} PROPERTIES TIMEOUT 120 LABELS fuzz
    FIXTURES_REQUIRED fuzzwork.${name})
  # A fresh, empty work folder for every run: the replay reads the corpus
  # alone.
  add_test(NAME fuzzwork.${name} COMMAND ${CMAKE_COMMAND} -Dfolder=${work}
    -P ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/FreshFolder.cmake)
  set_tests_properties(fuzzwork.${name} PROPERTIES FIXTURES_SETUP fuzzwork.${name} LABELS fuzz)
endfunction()

# lum_fuzz_set(<library> <name>:<Source> ...): one fuzz target per pair,
# <library>_fuzz_<name> from fuzz/<Source>.cpp over fuzz/corpus/<name>,
# linked to the library.
function(lum_fuzz_set library)
  foreach(pair ${ARGN})
    string(REPLACE ":" ";" parts ${pair})
    list(GET parts 0 name)
    list(GET parts 1 source)
    lum_fuzz(${library}_fuzz_${name}
      SOURCE fuzz/${source}.cpp
      CORPUS ${CMAKE_CURRENT_SOURCE_DIR}/fuzz/corpus/${name}
      LINK ${library})
  endforeach()
endfunction()

# lum_display_test(<name> <program> <filter> <timeout>): the tests of a
# program that match the filter, once more on the GTK back end, for a CI
# job that runs them on an X display (xvfb-run). They read the screen, so
# they run alone; the whole run counts as skipped only when every test in
# it skipped. GTK keeps process-lifetime allocations, so no leaks are
# checked.
#
# Every CTest entry that needs a display carries the label "display"
# (LUM_DISPLAY_LABEL), here or, for entries made another way, where they
# are added: scripts/test.sh runs exactly those under xvfb-run, and fails
# a run in which a test skipped for want of a display and never ran on one.
set(LUM_DISPLAY_LABEL display)
function(lum_display_test name program filter timeout)
  add_test(NAME ${name} COMMAND ${CMAKE_COMMAND} -Dprogram=$<TARGET_FILE:${program}> -Dfilter=${filter}
    -P ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/GtestOnDisplay.cmake)
  set_tests_properties(${name} PROPERTIES TIMEOUT ${timeout} RUN_SERIAL TRUE LABELS ${LUM_DISPLAY_LABEL}
    SKIP_REGULAR_EXPRESSION "display tests: every test skipped"
    ENVIRONMENT "LUM_WINDOW_BACKEND=gtk;ASAN_OPTIONS=allocator_may_return_null=1:detect_leaks=0")
endfunction()

# lum_bench(name SOURCES ... LINK ...): a Google Benchmark program.
function(lum_bench name)
  if(NOT LUM_BENCH)
    return()
  endif()
  cmake_parse_arguments(ARG "" "" "SOURCES;LINK" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LINK} benchmark::benchmark benchmark::benchmark_main)
  lum_private_includes(${name})
  # The benches' common kit (Cy_BenchKit.h).
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/lumbase/bench)
endfunction()

# lum_unity_groups(): with LUM_UNITY, each target's C++ files are compiled
# in batches of at most LUM_UNITY_BATCH, by their place in the target's
# list: the n-th batch holds the files at places n*size .. n*size+size-1,
# in one translation unit that includes them. A file named in
# cmake/LumUnityAlone.txt is compiled alone and leaves a gap in its batch,
# so that taking one file out moves no other file to another batch (and
# recompiles no other batch). So are a file with compile settings of its
# own, a generated one and one that two targets of a folder share. The
# batch includes its files by paths relative to itself, so that the
# compiler cache serves a clone in another folder what this one compiled.
# A target opts out with the property LUM_UNITY set to OFF. Called once,
# after every target is defined.
function(lum_unity_groups)
  if(NOT LUM_UNITY)
    return()
  endif()
  set(list_file ${CMAKE_SOURCE_DIR}/cmake/LumUnityAlone.txt)
  set_property(DIRECTORY ${CMAKE_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${list_file})
  file(STRINGS ${list_file} lines REGEX "^[^#]")
  set(alone)
  foreach(line IN LISTS lines)
    string(STRIP "${line}" line)
    if(line STREQUAL "")
      continue()
    endif()
    file(GLOB named ${CMAKE_SOURCE_DIR}/${line})
    if(NOT named)
      message(FATAL_ERROR "unity: ${list_file} names ${line}, which is not there")
    endif()
    list(APPEND alone ${named})
  endforeach()
  lum_all_targets(${CMAKE_SOURCE_DIR} all)
  # The targets to batch, and which files two targets of one folder share.
  set(targets)
  foreach(target IN LISTS all)
    get_target_property(type ${target} TYPE)
    get_target_property(wanted ${target} LUM_UNITY)
    if(type MATCHES "^(INTERFACE_LIBRARY|UTILITY)$" OR (NOT wanted AND NOT wanted STREQUAL "wanted-NOTFOUND"))
      continue()
    endif()
    list(APPEND targets ${target})
    lum_unity_candidates(${target} files)
    get_target_property(folder ${target} SOURCE_DIR)
    string(MAKE_C_IDENTIFIER "${folder}" folder_id)
    foreach(path IN LISTS files)
      string(MAKE_C_IDENTIFIER "${path}" path_id)
      get_property(seen GLOBAL PROPERTY LUM_UNITY_SEEN_${folder_id}_${path_id})
      set_property(GLOBAL PROPERTY LUM_UNITY_SEEN_${folder_id}_${path_id} "${seen}x")
    endforeach()
  endforeach()
  foreach(target IN LISTS targets)
    lum_unity_candidates(${target} files)
    get_target_property(folder ${target} SOURCE_DIR)
    get_target_property(binary ${target} BINARY_DIR)
    string(MAKE_C_IDENTIFIER "${folder}" folder_id)
    # A batch is a run of neighbouring files inside one window of
    # LUM_UNITY_BATCH places; a file compiled alone ends the run, so that
    # the files keep their order (and their static objects and tests the
    # order they are made in).
    set(place 0)
    set(runs)
    set(run)
    set(run_window -1)
    foreach(path IN LISTS files)
      math(EXPR window "${place} / ${LUM_UNITY_BATCH}")
      math(EXPR place "${place} + 1")
      string(MAKE_C_IDENTIFIER "${path}" path_id)
      get_property(seen GLOBAL PROPERTY LUM_UNITY_SEEN_${folder_id}_${path_id})
      if(NOT window EQUAL run_window OR path IN_LIST alone OR NOT seen STREQUAL "x")
        list(LENGTH runs count)
        set(run_${count} ${run})
        list(APPEND runs ${count})
        set(run)
        set(run_window ${window})
        if(path IN_LIST alone OR NOT seen STREQUAL "x")
          set(run_window -1)
          continue()
        endif()
      endif()
      list(APPEND run ${path})
    endforeach()
    list(LENGTH runs count)
    set(run_${count} ${run})
    list(APPEND runs ${count})
    set(firsts)
    set(unities)
    foreach(index IN LISTS runs)
      list(LENGTH run_${index} count)
      if(count LESS 2)
        continue()
      endif()
      list(GET run_${index} 0 head)
      get_filename_component(name ${head} NAME_WE)
      set(unity ${binary}/unity/${target}_${index}_${name}.cpp)
      set(content "// A batch of the unity build (cmake/LumHelpers.cmake).\n")
      foreach(path IN LISTS run_${index})
        file(RELATIVE_PATH relative ${binary}/unity ${path})
        string(APPEND content "#include \"${relative}\"\n")
      endforeach()
      # Written only when it changes, so a configure rebuilds nothing.
      file(CONFIGURE OUTPUT ${unity} CONTENT "${content}")
      set_source_files_properties(${run_${index}} TARGET_DIRECTORY ${target} PROPERTIES HEADER_FILE_ONLY ON)
      list(APPEND firsts ${head})
      list(APPEND unities ${unity})
    endforeach()
    foreach(index IN LISTS runs)
      unset(run_${index})
    endforeach()
    # Each batch takes the place of its first file in the target's list.
    if(unities)
      get_target_property(sources ${target} SOURCES)
      set(placed)
      foreach(source IN LISTS sources)
        if(NOT source MATCHES "\\$<")
          cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${folder} NORMALIZE OUTPUT_VARIABLE path)
          list(FIND firsts "${path}" at)
          if(at GREATER -1)
            list(GET unities ${at} unity)
            list(APPEND placed ${unity})
          endif()
        endif()
        list(APPEND placed "${source}")
      endforeach()
      set_property(TARGET ${target} PROPERTY SOURCES "${placed}")
    endif()
  endforeach()
endfunction()

# Sets <out> to the C++ files of <target> a batch may take, as absolute
# paths in the target's order: not generated, and with no compile settings
# of their own.
function(lum_unity_candidates target out)
  get_target_property(sources ${target} SOURCES)
  get_target_property(folder ${target} SOURCE_DIR)
  set(files)
  foreach(source IN LISTS sources)
    if(source MATCHES "\\$<" OR NOT source MATCHES "\\.(cpp|cc|cxx)$")
      continue()
    endif()
    cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${folder} NORMALIZE OUTPUT_VARIABLE path)
    if(NOT EXISTS ${path})
      continue()
    endif()
    set(own FALSE)
    foreach(property IN ITEMS GENERATED HEADER_FILE_ONLY COMPILE_DEFINITIONS COMPILE_OPTIONS COMPILE_FLAGS
                              INCLUDE_DIRECTORIES SKIP_UNITY_BUILD_INCLUSION)
      get_source_file_property(value ${path} TARGET_DIRECTORY ${target} ${property})
      # Settings for other build types only (an optimised build's -O3) do
      # not count.
      set(live)
      foreach(item IN LISTS value)
        if(item MATCHES "^\\$<(\\$<AND:)?\\$<CONFIG:([^>]*)>[,:]")
          string(REPLACE "," ";" configs "${CMAKE_MATCH_2}")
          if(NOT CMAKE_BUILD_TYPE IN_LIST configs)
            continue()
          endif()
        endif()
        list(APPEND live "${item}")
      endforeach()
      if(live)
        set(own TRUE)
      endif()
    endforeach()
    if(NOT own)
      list(APPEND files ${path})
    endif()
  endforeach()
  set(${out} ${files} PARENT_SCOPE)
endfunction()
