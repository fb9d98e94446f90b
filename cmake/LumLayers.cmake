# The layers of a library's areas, checked from its include lines.
#
# An area is a folder under <library>/PlatformLib/ whose Layer.cmake states
# the areas it may use:
#
#   lum_area(Canvas USES Style)
#
# An area may include its own headers, those of the areas it names and,
# through them, those of every area below them. The areas and what they use
# must form no cycle. Every other include of one area's header from another
# area's file runs upward, and so does any include of another area's
# private header (*_p.h): such a line must be named in the library's
# allow-list, <library>/PlatformLib/UpwardIncludes.txt, one a line:
#
#   Canvas/Cy_Canvas.cpp -> Window/Cy_Window.h
#
# Paths are relative to PlatformLib/; lines starting with # are comments.
# A new upward line fails the check, and so does a line of the list that no
# longer runs upward: cutting an edge means deleting its line, so the list
# only shrinks. The check prints the list's size.
#
# At configure time: lum_check_layers(<library folder>). As a script, for CI
# and the check's own test:
#
#   cmake -DLUM_LAYER_ROOT=<library folder> -P cmake/LumLayers.cmake
#
# With -DLUM_LAYER_WRITE=ON the script writes the list anew from today's
# lines instead of failing, for a merge that brings edges cut or added on
# another branch; review the list's diff before committing it.

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  cmake_minimum_required(VERSION 3.25)
endif()
include(${CMAKE_CURRENT_LIST_DIR}/LumIncludeLines.cmake)

macro(lum_area name)
  cmake_parse_arguments(_lum_area "" "" "USES" ${ARGN})
  if(NOT "${name}" STREQUAL "${_lum_layer_folder}")
    message(FATAL_ERROR "layers: ${_lum_layer_folder}/Layer.cmake names the area ${name}")
  endif()
  set(_lum_uses_${name} ${_lum_area_USES})
endmacro()

# lum_layer_reach(<node> <nodes> <prefix> <plural> <missing> <out>): sets
# <out> to what <node> may use: itself, the nodes its row names (the list
# <prefix><node>) and all below them. Fails on a ring, or on a name that
# is not in the list variable <nodes>; <plural> ("areas") and <missing>
# ("is no area") word the failure. The libraries' check
# (cmake/LumLibraryLayers.cmake) walks its rows the same way.
function(lum_layer_reach node nodes prefix plural missing out)
  set(reach ${node})
  set(todo ${${prefix}${node}})
  while(todo)
    list(POP_FRONT todo next)
    if(next STREQUAL node)
      message(FATAL_ERROR "layers: ${node} uses itself through the ${plural} below it")
    endif()
    if(NOT next IN_LIST ${nodes})
      message(FATAL_ERROR "layers: ${node} uses ${next}, which ${missing}")
    endif()
    if(NOT next IN_LIST reach)
      list(APPEND reach ${next})
      list(APPEND todo ${${prefix}${next}})
    endif()
  endwhile()
  set(${out} ${reach} PARENT_SCOPE)
endfunction()

function(lum_check_layers library)
  get_filename_component(name ${library} NAME)
  set(base ${library}/PlatformLib)
  file(GLOB layer_files RELATIVE ${base} ${base}/*/Layer.cmake)
  set(_lum_areas)
  foreach(layer_file IN LISTS layer_files)
    get_filename_component(_lum_layer_folder ${layer_file} DIRECTORY)
    list(APPEND _lum_areas ${_lum_layer_folder})
    include(${base}/${layer_file})
  endforeach()

  # Every folder of sources is an area: a new folder states its layer.
  file(GLOB_RECURSE sources RELATIVE ${base} ${base}/*.h ${base}/*.cpp)
  set(upward)
  foreach(source IN LISTS sources)
    string(FIND ${source} / slash)
    if(slash LESS 0)
      message(FATAL_ERROR "layers: ${source} lies in no area")
    endif()
    string(SUBSTRING ${source} 0 ${slash} area)
    if(NOT area IN_LIST _lum_areas)
      message(FATAL_ERROR "layers: ${area}/ has sources but no Layer.cmake")
    endif()
    if(NOT DEFINED _lum_reach_${area})
      lum_layer_reach(${area} _lum_areas _lum_uses_ areas "is no area" _lum_reach_${area})
    endif()
    lum_included_headers(${base}/${source} "(${name}/)?PlatformLib/" "[^\"]+" headers)
    foreach(header IN LISTS headers)
      string(REGEX REPLACE "/.*$" "" target "${header}")
      if(target STREQUAL area)
        continue()
      endif()
      if(target IN_LIST _lum_reach_${area} AND NOT header MATCHES "_p\\.h$")
        continue()
      endif()
      list(APPEND upward "${source} -> ${header}")
    endforeach()
  endforeach()
  list(REMOVE_DUPLICATES upward)

  set(list_file ${base}/UpwardIncludes.txt)
  set(allowed)
  if(EXISTS ${list_file})
    file(STRINGS ${list_file} allowed REGEX "^[^#]")
  endif()
  set(new ${upward})
  if(allowed)
    list(REMOVE_ITEM new ${allowed})
  endif()
  set(stale ${allowed})
  if(upward)
    list(REMOVE_ITEM stale ${upward})
  endif()
  list(LENGTH _lum_areas area_count)
  if(LUM_LAYER_WRITE AND (new OR stale))
    # After a merge: the list becomes today's lines, its comment kept. The
    # change shows in the list's diff like any other.
    set(comment)
    if(EXISTS ${list_file})
      file(STRINGS ${list_file} comment REGEX "^#")
    endif()
    list(SORT upward)
    list(JOIN comment "\n" text)
    list(JOIN upward "\n" lines)
    file(WRITE ${list_file} "${text}\n${lines}\n")
    list(LENGTH new added)
    list(LENGTH stale removed)
    message(STATUS "layers: ${list_file}: ${added} lines added, ${removed} deleted")
    set(allowed ${upward})
    set(new)
    set(stale)
  endif()
  list(LENGTH allowed size)
  if(new OR stale)
    set(report "")
    foreach(edge IN LISTS new)
      string(APPEND report "\n  runs upward: ${edge}")
    endforeach()
    foreach(edge IN LISTS stale)
      string(APPEND report "\n  no longer upward, delete its line: ${edge}")
    endforeach()
    message(FATAL_ERROR "layers: ${library}: the include lines between areas do not match "
      "${list_file} (${size} lines):${report}\nAn area may include what its Layer.cmake "
      "uses and what lies below that; ask the lower area for a service instead of including upward.")
  endif()
  message(STATUS "layers: ${name}: ${area_count} areas, ${size} upward include lines, each in PlatformLib/UpwardIncludes.txt")
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  if(NOT LUM_LAYER_ROOT)
    message(FATAL_ERROR "usage: cmake -DLUM_LAYER_ROOT=<library folder> -P ${CMAKE_CURRENT_LIST_FILE}")
  endif()
  get_filename_component(root ${LUM_LAYER_ROOT} ABSOLUTE)
  lum_check_layers(${root})
endif()
