# Which headers of a library are public: those its list file names, when it
# has one (lum_library's PUBLIC_HEADERS), else all but the private *_p.h and
# those of its tests, fuzz targets, benchmarks and tools.
#
# The list names one header a line, relative to the library's folder, or a
# pattern (PlatformLib/Area/*.h) for all of a folder's headers; lines
# starting with # are comments. The check fails on a line that names no
# header that could be public, and on a public header that includes one of
# the library's private headers: what a public header includes must be
# public too, or the library's users could not compile it. It prints how
# many headers are public.
#
# At configure time through lum_library. As a script, for its own test:
#
#   cmake -DLUM_PUBLIC_ROOT=<library folder> -DLUM_PUBLIC_LIST=<list file> -P cmake/LumPublicHeaders.cmake

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  cmake_minimum_required(VERSION 3.25)
endif()

# Sets <out> to every header of the library that may be public, relative to
# its folder. A servers/ folder holds libraries of their own (the platform's
# in-process servers), which stage their headers themselves.
function(lum_library_headers folder out)
  if(CMAKE_SCRIPT_MODE_FILE)
    file(GLOB_RECURSE headers RELATIVE ${folder} ${folder}/*.h)
  else()
    # Globbed again at each build, so a new header is staged.
    file(GLOB_RECURSE headers RELATIVE ${folder} CONFIGURE_DEPENDS ${folder}/*.h)
  endif()
  list(FILTER headers EXCLUDE REGEX "(_p\\.h$|(^|/)(tests|fuzz|bench|tools|servers)/)")
  set(${out} ${headers} PARENT_SCOPE)
endfunction()

# lum_public_headers(name folder file out): the public headers of the
# library <name> in <folder> as its list <file> names them, in <out>.
function(lum_public_headers name folder file out)
  lum_library_headers(${folder} headers)
  set(list_file ${folder}/${file})
  file(STRINGS ${list_file} lines REGEX "^[^#]")
  set(public)
  foreach(line IN LISTS lines)
    string(STRIP "${line}" line)
    if(line STREQUAL "")
      continue()
    endif()
    file(GLOB named RELATIVE ${folder} ${folder}/${line})
    set(kept)
    foreach(header IN LISTS named)
      if(header IN_LIST headers)
        list(APPEND kept ${header})
      endif()
    endforeach()
    if(NOT kept)
      message(FATAL_ERROR "headers: ${list_file}: \"${line}\" names no header of ${name} that could be public")
    endif()
    list(APPEND public ${kept})
  endforeach()
  list(REMOVE_DUPLICATES public)

  set(report "")
  foreach(header IN LISTS public)
    file(STRINGS ${folder}/${header} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"${name}/[^\"]+\"")
    foreach(line IN LISTS includes)
      string(REGEX REPLACE "^[^\"]*\"${name}/([^\"]+)\".*$" "\\1" included "${line}")
      if(NOT included IN_LIST public)
        string(APPEND report "\n  ${name}/${header} includes ${name}/${included}")
      endif()
    endforeach()
  endforeach()
  list(LENGTH public public_count)
  list(LENGTH headers all_count)
  if(report)
    message(FATAL_ERROR "headers: public headers of ${name} include private ones:${report}\n"
      "Declare what the public header needs of the class (class Cy_X;) instead of including it, "
      "or make the included header public in ${list_file}.")
  endif()
  message(STATUS "headers: ${name}: ${public_count} of ${all_count} headers public, as ${file} names them")
  set(${out} ${public} PARENT_SCOPE)
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  if(NOT LUM_PUBLIC_ROOT OR NOT LUM_PUBLIC_LIST)
    message(FATAL_ERROR "usage: cmake -DLUM_PUBLIC_ROOT=<library folder> -DLUM_PUBLIC_LIST=<list file> "
      "-P ${CMAKE_CURRENT_LIST_FILE}")
  endif()
  get_filename_component(root ${LUM_PUBLIC_ROOT} ABSOLUTE)
  get_filename_component(name ${root} NAME)
  lum_public_headers(${name} ${root} ${LUM_PUBLIC_LIST} public)
endif()
