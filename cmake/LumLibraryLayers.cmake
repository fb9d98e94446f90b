# The layers of the libraries, checked from their include lines and links.
#
# Each library is a folder at the top of the tree; Layers.cmake beside the
# top CMakeLists.txt gives each a row naming the libraries it stands on:
#
#   lum_layer(lummfc USES lumpaint)
#
# A library may include and link its own code, the libraries it names and,
# through them, every library below them; the rows must form no cycle. A
# row may name a library whose folder is not in the tree yet: it is part of
# the layers, and nothing of it is checked until it arrives. Folders that
# hold tests of several libraries are named free (lum_layer_free): they may
# use any library. The tests, fuzz targets, benchmarks, demos and tools of
# a library (its tests/, fuzz/, bench/, demo/ and tools/ folders) may use
# any library too: they are not part of it.
#
# Every other include of one library's header from another's source, and
# every link of a library's target to another library's, runs against the
# layers: such a crossing must be named in cmake/LayerCrossings.txt, one a
# line as "library -> library" (it then covers both the includes and the
# links). A new crossing fails the check, naming the file or target and the
# rule it breaks, and so does a line of the list that no longer crosses:
# cutting a crossing means deleting its line, so the list only shrinks.
#
# The include lines are checked at configure time by
# lum_check_library_includes(<source root>), and as a script, for CI and the
# check's own test:
#
#   cmake -DLUM_LIBRARY_LAYER_ROOT=<source root> -P cmake/LumLibraryLayers.cmake
#
# The links are checked at the end of the configure by
# lum_check_library_links(), once every target is known.

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  cmake_minimum_required(VERSION 3.25)
endif()
include(${CMAKE_CURRENT_LIST_DIR}/LumLayers.cmake)

macro(lum_layer name)
  cmake_parse_arguments(_lum_layer "" "" "USES" ${ARGN})
  if(name IN_LIST _lum_layers)
    message(FATAL_ERROR "layers: Layers.cmake has two rows for ${name}")
  endif()
  list(APPEND _lum_layers ${name})
  set(_lum_layer_uses_${name} ${_lum_layer_USES})
endmacro()

macro(lum_layer_free)
  list(APPEND _lum_layers_free ${ARGN})
endmacro()

# Reads <root>/Layers.cmake and cmake/LayerCrossings.txt into the caller's
# scope: _lum_layers, _lum_layer_uses_<name>, _lum_layer_reach_<name>,
# _lum_layers_free and _lum_layer_crossings.
macro(_lum_read_layers root)
  set(_lum_layers)
  set(_lum_layers_free)
  include(${root}/Layers.cmake)
  foreach(_lum_name IN LISTS _lum_layers)
    lum_layer_reach(${_lum_name} _lum_layers _lum_layer_uses_ libraries "has no row in Layers.cmake"
                    _lum_layer_reach_${_lum_name})
  endforeach()
  set(_lum_layer_crossings)
  if(EXISTS ${root}/cmake/LayerCrossings.txt)
    file(STRINGS ${root}/cmake/LayerCrossings.txt _lum_layer_crossings REGEX "^[^#]")
  endif()
endmacro()

# The rule a crossing breaks, for the messages.
function(_lum_layer_rule name out)
  if(_lum_layer_uses_${name})
    list(JOIN _lum_layer_uses_${name} " " uses)
    set(${out} "lum_layer(${name} USES ${uses})" PARENT_SCOPE)
  else()
    set(${out} "lum_layer(${name})" PARENT_SCOPE)
  endif()
endfunction()

# Compares the crossings found (<found>, "a -> b" items) with the list:
# fails on a new one (its report in _lum_layer_report_<crossing>), on a
# line the layers now allow and, with <stale> ON, on a line that neither
# <found> nor _lum_layer_other_found holds. <what> names what was checked.
function(_lum_layer_compare what found stale)
  set(report "")
  foreach(crossing IN LISTS found)
    if(NOT crossing IN_LIST _lum_layer_crossings)
      string(APPEND report "${_lum_layer_report_${crossing}}")
    endif()
  endforeach()
  foreach(line IN LISTS _lum_layer_crossings)
    string(REGEX MATCH "^[^ ]+ -> [^ ]+$" shaped "${line}")
    if(NOT shaped)
      string(APPEND report "\n  cmake/LayerCrossings.txt: \"${line}\" is not \"library -> library\"")
      continue()
    endif()
    string(REGEX REPLACE " -> .*$" "" from "${line}")
    string(REGEX REPLACE "^.* -> " "" to "${line}")
    if(NOT from IN_LIST _lum_layers OR NOT to IN_LIST _lum_layers)
      string(APPEND report "\n  cmake/LayerCrossings.txt: \"${line}\" names a library with no row")
    elseif(to IN_LIST _lum_layer_reach_${from})
      string(APPEND report "\n  no longer against the layers, delete its line: ${line}")
    elseif(stale AND NOT line IN_LIST found AND NOT line IN_LIST _lum_layer_other_found)
      string(APPEND report "\n  no longer crosses, delete its line: ${line}")
    endif()
  endforeach()
  if(report)
    message(FATAL_ERROR "layers: the ${what} between libraries run against Layers.cmake:${report}\n"
      "A library may include and link what its row uses and what lies below that; "
      "ask a lower library for a service through an interface it declares instead.")
  endif()
endfunction()

# The crossings of the include lines, as "a -> b" in <out>, each with its
# report lines in _lum_layer_report_<crossing> of the caller.
function(_lum_library_include_crossings root out)
  set(found)
  set(libraries ${_lum_layers} ${_lum_layers_free})
  foreach(name IN LISTS _lum_layers)
    if(NOT IS_DIRECTORY ${root}/${name})
      continue()
    endif()
    file(GLOB_RECURSE sources RELATIVE ${root}/${name}
         ${root}/${name}/*.h ${root}/${name}/*.cpp ${root}/${name}/*.c ${root}/${name}/*.inc)
    list(FILTER sources EXCLUDE REGEX "(^|/)(tests|fuzz|bench|demo|tools)/")
    foreach(source IN LISTS sources)
      file(STRINGS ${root}/${name}/${source} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"[A-Za-z0-9_]+/")
      foreach(line IN LISTS lines)
        string(REGEX REPLACE "^[^\"]*\"([A-Za-z0-9_]+)/.*$" "\\1" used "${line}")
        if(used STREQUAL name OR NOT used IN_LIST libraries OR used IN_LIST _lum_layer_reach_${name})
          continue()
        endif()
        string(REGEX REPLACE "^[^\"]*\"([^\"]+)\".*$" "\\1" header "${line}")
        set(crossing "${name} -> ${used}")
        if(NOT crossing IN_LIST found)
          list(APPEND found "${crossing}")
          _lum_layer_rule(${name} rule)
          set(_lum_layer_report_${crossing} "\n  ${name}/${source} includes ${header}: ${used} is not below ${name} (${rule})")
        endif()
      endforeach()
    endforeach()
  endforeach()
  foreach(crossing IN LISTS found)
    set(_lum_layer_report_${crossing} "${_lum_layer_report_${crossing}}" PARENT_SCOPE)
  endforeach()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# The folder at the top of the tree a target's sources lie in, or "" for a
# target of a library's tests, fuzz targets, benchmarks, demos or tools.
function(_lum_target_library target out)
  set(${out} "" PARENT_SCOPE)
  get_target_property(folder ${target} SOURCE_DIR)
  file(RELATIVE_PATH relative ${CMAKE_SOURCE_DIR} ${folder})
  if(relative STREQUAL "" OR relative MATCHES "^\\.\\." OR relative MATCHES "(^|/)(tests|fuzz|bench|demo|tools)(/|$)")
    return()
  endif()
  get_target_property(sources ${target} SOURCES)
  foreach(source IN LISTS sources)
    if(source MATCHES "^\\$<")
      continue()
    endif()
    if(source MATCHES "(^|/)(tests|fuzz|bench|demo|tools)/")
      return()
    endif()
    break()
  endforeach()
  string(REGEX REPLACE "/.*$" "" top "${relative}")
  set(${out} ${top} PARENT_SCOPE)
endfunction()

# Sets <out> to the targets defined in <folder> and below.
function(lum_all_targets folder out)
  get_property(found DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subfolders DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
  foreach(subfolder IN LISTS subfolders)
    lum_all_targets(${subfolder} more)
    list(APPEND found ${more})
  endforeach()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

function(lum_check_library_includes root)
  _lum_read_layers(${root})
  _lum_library_include_crossings(${root} found)
  # A line of the list only the links use is not stale here: the links
  # check the list's lines against both.
  _lum_layer_compare("include lines" "${found}" OFF)
  set_property(GLOBAL PROPERTY LUM_LAYER_INCLUDE_CROSSINGS "${found}")
  list(LENGTH _lum_layers count)
  list(LENGTH _lum_layer_crossings crossing_count)
  message(STATUS "layers: ${count} libraries, ${crossing_count} crossings, each in cmake/LayerCrossings.txt")
endfunction()

# Every link of a library's target (its own and those it hands on) to a
# target of another library: against the layers, and the list's lines
# neither the links nor the include lines still use.
function(lum_check_library_links)
  _lum_read_layers(${CMAKE_SOURCE_DIR})
  lum_all_targets(${CMAKE_SOURCE_DIR} targets)
  set(found)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(NOT type MATCHES "^(SHARED_LIBRARY|STATIC_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY|EXECUTABLE)$")
      continue()
    endif()
    _lum_target_library(${target} name)
    if(NOT name OR NOT name IN_LIST _lum_layers)
      continue()
    endif()
    get_target_property(links ${target} LINK_LIBRARIES)
    get_target_property(handed ${target} INTERFACE_LINK_LIBRARIES)
    foreach(link IN LISTS links handed)
      if(NOT TARGET ${link})
        continue()
      endif()
      get_target_property(imported ${link} IMPORTED)
      if(imported)
        continue()
      endif()
      get_target_property(aliased ${link} ALIASED_TARGET)
      if(aliased)
        set(link ${aliased})
      endif()
      _lum_target_library(${link} used)
      if(NOT used OR used STREQUAL name OR NOT used IN_LIST _lum_layers OR used IN_LIST _lum_layer_reach_${name})
        continue()
      endif()
      set(crossing "${name} -> ${used}")
      if(NOT crossing IN_LIST found)
        list(APPEND found "${crossing}")
        _lum_layer_rule(${name} rule)
        get_target_property(folder ${target} SOURCE_DIR)
        file(RELATIVE_PATH where ${CMAKE_SOURCE_DIR} ${folder}/CMakeLists.txt)
        set(_lum_layer_report_${crossing} "\n  ${where}: ${target} links ${link}: ${used} is not below ${name} (${rule})")
      endif()
    endforeach()
  endforeach()
  get_property(_lum_layer_other_found GLOBAL PROPERTY LUM_LAYER_INCLUDE_CROSSINGS)
  _lum_layer_compare("links" "${found}" ON)
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  if(NOT LUM_LIBRARY_LAYER_ROOT)
    message(FATAL_ERROR "usage: cmake -DLUM_LIBRARY_LAYER_ROOT=<source root> -P ${CMAKE_CURRENT_LIST_FILE}")
  endif()
  get_filename_component(root ${LUM_LIBRARY_LAYER_ROOT} ABSOLUTE)
  lum_check_library_includes(${root})
endif()
