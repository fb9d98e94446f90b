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
# The library is built without RTTI: what links it leaves out the
# undefined-behaviour sanitizer's vptr check (lum_v8_without_vptr below).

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

# lum_v8_without_vptr(): the targets that link V8, directly or through what
# they link, compile without the undefined-behaviour sanitizer's vptr
# check; every other target keeps it. V8's library (libnode) is built
# without type information, so the check finds none behind V8's objects
# and stops the process at our first call on one. (libnode's own calls of
# the standard library's inline code bind to the first copy loaded in the
# process, which may be any library's: cmake/LumVptrIgnore.txt keeps the
# check out of that code everywhere.) Called once, after every target is
# defined, so that the link lines are complete.
function(lum_v8_without_vptr)
  if(NOT LUM_SANITIZE OR LUM_SANITIZE STREQUAL "thread")
    return()
  endif()
  lum_all_targets(${CMAKE_SOURCE_DIR} targets)
  set(names)
  foreach(target IN LISTS targets)
    lum_links_v8(${target} touches)
    if(touches)
      get_target_property(type ${target} TYPE)
      if(type STREQUAL "INTERFACE_LIBRARY")
        continue()
      endif()
      target_compile_options(${target} PRIVATE -fno-sanitize=vptr)
      list(APPEND names ${target})
    endif()
  endforeach()
  list(LENGTH names count)
  message(STATUS "V8: ${count} targets link V8 and build without the vptr check")
  set_property(GLOBAL PROPERTY LUM_V8_TARGETS ${names})
endfunction()

# Sets <out> to TRUE when <target> links lum::v8, itself or through what it
# links (its own and its interface's link lines, as far as they name
# targets); remembers the answer per target.
function(lum_links_v8 target out)
  get_property(known GLOBAL PROPERTY LUM_LINKS_V8_${target} SET)
  if(known)
    get_property(answer GLOBAL PROPERTY LUM_LINKS_V8_${target})
    set(${out} ${answer} PARENT_SCOPE)
    return()
  endif()
  # Assumed FALSE while its links are walked, so that a cycle ends.
  set_property(GLOBAL PROPERTY LUM_LINKS_V8_${target} FALSE)
  set(answer FALSE)
  get_target_property(type ${target} TYPE)
  set(links)
  if(NOT type STREQUAL "INTERFACE_LIBRARY")
    get_target_property(own ${target} LINK_LIBRARIES)
    if(own)
      list(APPEND links ${own})
    endif()
  endif()
  get_target_property(interface ${target} INTERFACE_LINK_LIBRARIES)
  if(interface)
    list(APPEND links ${interface})
  endif()
  foreach(link IN LISTS links)
    string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" link "${link}")
    if(link STREQUAL "lum::v8")
      set(answer TRUE)
      break()
    endif()
    if(TARGET ${link})
      get_target_property(imported ${link} IMPORTED)
      if(NOT imported)
        lum_links_v8(${link} through)
        if(through)
          set(answer TRUE)
          break()
        endif()
      endif()
    endif()
  endforeach()
  set_property(GLOBAL PROPERTY LUM_LINKS_V8_${target} ${answer})
  set(${out} ${answer} PARENT_SCOPE)
endfunction()
