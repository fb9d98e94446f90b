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
#   cmake -DLUM_FIRST_INCLUDE=<header> -P cmake/LumPublicHeaders.cmake
#       prints "first include: [<name>]", what lum_first_include finds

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

# Sets <out> to the header the file <path> (staged in <staged_folder>)
# includes first, in quotes, when nothing but comments, blank lines,
# #pragma once or its include guard comes before that #include; else to the
# empty string.
function(lum_first_include path staged_folder out)
  set(${out} "" PARENT_SCOPE)
  set(guarded FALSE)
  file(STRINGS ${path} lines LIMIT_COUNT 200)
  set(comment FALSE)
  set(guard "")
  foreach(line IN LISTS lines)
    string(STRIP "${line}" line)
    if(comment)
      if(line MATCHES "\\*/")
        if(NOT line MATCHES "\\*/$")
          return()
        endif()
        set(comment FALSE)
      endif()
      continue()
    endif()
    if(line STREQUAL "" OR line MATCHES "^//" OR line MATCHES "^#[ \t]*pragma[ \t]+once$")
      continue()
    endif()
    if(line MATCHES "^/\\*")
      if(NOT line MATCHES "\\*/")
        set(comment TRUE)
      elseif(NOT line MATCHES "\\*/$")
        return()
      endif()
      continue()
    endif()
    if(guard STREQUAL "" AND line MATCHES "^#[ \t]*ifndef[ \t]+([A-Za-z0-9_]+)$")
      set(guard ${CMAKE_MATCH_1})
      continue()
    endif()
    if(NOT guard STREQUAL "" AND NOT guarded)
      # An #ifndef that the #define of its own name does not follow is a
      # condition, not a guard.
      if(NOT line MATCHES "^#[ \t]*define[ \t]+${guard}$")
        return()
      endif()
      set(guarded TRUE)
      continue()
    endif()
    # Only a name found through the include folders, never beside the
    # header itself, is the same file for the precompiled header.
    get_filename_component(beside ${path} DIRECTORY)
    if(line MATCHES "^#[ \t]*include[ \t]*\"([^\"]+/[^\"]+)\"")
      set(first ${CMAKE_MATCH_1})
      if(NOT EXISTS ${beside}/${first} AND NOT EXISTS ${staged_folder}/${first})
        set(${out} ${first} PARENT_SCOPE)
      endif()
    endif()
    return()
  endforeach()
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE AND LUM_FIRST_INCLUDE)
  get_filename_component(folder ${LUM_FIRST_INCLUDE} DIRECTORY)
  lum_first_include(${LUM_FIRST_INCLUDE} ${folder} first)
  message("first include: [${first}]")
elseif(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  if(NOT LUM_PUBLIC_ROOT OR NOT LUM_PUBLIC_LIST)
    message(FATAL_ERROR "usage: cmake -DLUM_PUBLIC_ROOT=<library folder> -DLUM_PUBLIC_LIST=<list file> "
      "-P ${CMAKE_CURRENT_LIST_FILE}")
  endif()
  get_filename_component(root ${LUM_PUBLIC_ROOT} ABSOLUTE)
  get_filename_component(name ${root} NAME)
  lum_public_headers(${name} ${root} ${LUM_PUBLIC_LIST} public)
endif()
