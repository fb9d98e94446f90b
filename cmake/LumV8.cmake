# V8 as the imported target lum::v8: the headers and library of Debian's
# libnode108 that scripts/setup.sh unpacks into third_party/libnode/. Only
# those folders are named, never /usr/include/node (Node.js 20 puts newer V8
# headers there that link against this library without a word and then
# misbehave). Configure builds and runs a small program that starts V8, runs
# "1+2" and compares the headers' version with the library's; a mismatch
# stops the configure with one line.
set(LUM_LIBNODE_DIR ${CMAKE_SOURCE_DIR}/third_party/libnode CACHE PATH
  "Folder scripts/setup.sh unpacked libnode108 and libnode-dev into")
set(lum_v8_lib ${LUM_LIBNODE_DIR}/usr/lib/x86_64-linux-gnu/libnode.so.108)
set(lum_v8_includes ${LUM_LIBNODE_DIR}/usr/include/node ${LUM_LIBNODE_DIR}/usr/include/nodejs/deps/v8/include)
if(NOT EXISTS ${lum_v8_lib} OR NOT EXISTS ${LUM_LIBNODE_DIR}/usr/include/node/v8.h)
  message(FATAL_ERROR "V8: ${LUM_LIBNODE_DIR} holds no libnode108; run scripts/setup.sh")
endif()

add_library(lum::v8 SHARED IMPORTED GLOBAL)
set_target_properties(lum::v8 PROPERTIES
  IMPORTED_LOCATION ${lum_v8_lib}
  IMPORTED_SONAME libnode.so.108
  INTERFACE_SYSTEM_INCLUDE_DIRECTORIES "${lum_v8_includes}"
  INTERFACE_INCLUDE_DIRECTORIES "${lum_v8_includes}")
# The library is built without RTTI: the sanitized build leaves out the
# undefined-behaviour sanitizer's vptr check (see the top CMakeLists.txt).

# The check runs again only when the unpacked package, the check itself or
# the compiler changes.
file(READ ${LUM_LIBNODE_DIR}/.version lum_v8_package)
string(STRIP "${lum_v8_package}" lum_v8_package)
file(SHA1 ${CMAKE_CURRENT_LIST_DIR}/V8VersionCheck.cpp lum_v8_check_hash)
set(lum_v8_key "${lum_v8_package}|${lum_v8_check_hash}|${CMAKE_CXX_COMPILER}|${LUM_SANITIZE}")
if(NOT LUM_V8_CHECKED STREQUAL lum_v8_key)
  set(lum_v8_flags)
  if(LUM_SANITIZE AND NOT LUM_SANITIZE STREQUAL "thread")
    set(lum_v8_flags "-fsanitize=address,undefined -fno-sanitize=vptr")
  endif()
  try_run(lum_v8_run lum_v8_built
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/V8VersionCheck.cpp
    CMAKE_FLAGS "-DINCLUDE_DIRECTORIES=${lum_v8_includes}"
                "-DCMAKE_CXX_FLAGS=${lum_v8_flags}"
                "-DCMAKE_EXE_LINKER_FLAGS=${lum_v8_flags}"
    LINK_LIBRARIES ${lum_v8_lib} -Wl,-rpath,${LUM_LIBNODE_DIR}/usr/lib/x86_64-linux-gnu
    CXX_STANDARD 20
    COMPILE_OUTPUT_VARIABLE lum_v8_compile_output
    RUN_OUTPUT_VARIABLE lum_v8_run_output)
  string(STRIP "${lum_v8_run_output}" lum_v8_run_output)
  if(NOT lum_v8_built)
    message(FATAL_ERROR "V8: a program with ${LUM_LIBNODE_DIR}'s headers does not build:\n${lum_v8_compile_output}")
  endif()
  if(NOT lum_v8_run EQUAL 0)
    message(FATAL_ERROR "V8: ${lum_v8_run_output}")
  endif()
  message(STATUS "V8: ${lum_v8_run_output}")
  set(LUM_V8_CHECKED "${lum_v8_key}" CACHE INTERNAL "")
endif()

# The runtime ships the library beside its own (their run path is
# $ORIGIN/../lib).
install(FILES ${lum_v8_lib} DESTINATION lib)
