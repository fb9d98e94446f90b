# The folders of a component library, checked from their include lines.
#
# A component library keeps one folder a family (Edit/, Button/, ...) and
# the folders include each other only downward: between its top folders
# (tests/, bench/ and fuzz/ aside, and the files lying directly in the
# library's folder) the include lines "<library>/<Folder>/..." form no
# cycle. A pair of folders that still need each other both ways may be
# named in the library's allow-list, <library>/FolderPairs.txt, one a line
# with its reason:
#
#   Container <-> Tab  # the tab control core lays out the pages it holds
#
# Lines starting with # are comments. The list holds at most 5 pairs; a
# pair without a reason fails, and so do a pair naming no folder and a pair
# that is no longer two-way, so cutting an edge means deleting its line and
# the list only shrinks. The check merges each named pair into one node
# and then fails on any cycle, printing its folders and one include line
# for each of its edges.
#
# At configure time: lum_check_folders(<library folder>). As a script, for
# a library's engineer and the check's own test:
#
#   cmake -DLUM_FOLDER_ROOT=<library folder> -P cmake/LumFolders.cmake

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  cmake_minimum_required(VERSION 3.25)
endif()
include(${CMAKE_CURRENT_LIST_DIR}/LumIncludeLines.cmake)

set(_lum_folder_pair_limit 5)

# Reads <library>/FolderPairs.txt into <out>, each pair as "A;B" joined by
# "|"; fails on a line that is no pair with a reason, on more pairs than the
# limit and on a pair naming no folder of <folders>.
function(_lum_folder_pairs library folders out)
  set(list_file ${library}/FolderPairs.txt)
  get_filename_component(name ${library} NAME)
  set(shown "folders: ${name}/FolderPairs.txt:\n ")
  set(pairs)
  if(EXISTS ${list_file})
    file(STRINGS ${list_file} lines)
    foreach(line IN LISTS lines)
      if(line MATCHES "^[ \t]*(#.*)?$")
        continue()
      endif()
      if(NOT line MATCHES "^[ \t]*([A-Za-z0-9_]+)[ \t]*<->[ \t]*([A-Za-z0-9_]+)[ \t]*(#.*)?$")
        message(FATAL_ERROR "${shown} not a pair \"A <-> B  # reason\": ${line}")
      endif()
      set(a ${CMAKE_MATCH_1})
      set(b ${CMAKE_MATCH_2})
      string(REGEX REPLACE "^#[ \t]*" "" reason "${CMAKE_MATCH_3}")
      if(reason STREQUAL "")
        message(FATAL_ERROR "${shown} the pair ${a} <-> ${b} gives no reason after #")
      endif()
      foreach(folder IN ITEMS ${a} ${b})
        if(NOT folder IN_LIST folders)
          message(FATAL_ERROR "${shown} the pair ${a} <-> ${b} names ${folder}, which is no folder")
        endif()
      endforeach()
      if(a STREQUAL b)
        message(FATAL_ERROR "${shown} the pair ${a} <-> ${b} names one folder twice")
      endif()
      if("${a}|${b}" IN_LIST pairs OR "${b}|${a}" IN_LIST pairs)
        message(FATAL_ERROR "${shown} the pair ${a} <-> ${b} is named twice")
      endif()
      list(APPEND pairs "${a}|${b}")
    endforeach()
  endif()
  list(LENGTH pairs count)
  if(count GREATER _lum_folder_pair_limit)
    message(FATAL_ERROR "${shown} names ${count} pairs; at most ${_lum_folder_pair_limit} may stay two-way")
  endif()
  set(${out} ${pairs} PARENT_SCOPE)
endfunction()

# An optional second argument is the include prefix of the folder's headers
# when it is not the folder's own name (a library's sub-area).
function(lum_check_folders library)
  get_filename_component(name ${library} NAME)
  set(prefix "${name}/")
  if(ARGC GREATER 1)
    set(prefix "${ARGV1}")
  endif()
  file(GLOB_RECURSE sources RELATIVE ${library} ${library}/*.h ${library}/*.cpp)
  list(FILTER sources INCLUDE REGEX "/")
  list(FILTER sources EXCLUDE REGEX "^(tests|bench|fuzz)/")

  # The folder graph: the folders each folder includes, and the first include
  # line seen for each edge, to print when the edge is part of a cycle.
  set(folders)
  foreach(source IN LISTS sources)
    string(REGEX REPLACE "/.*$" "" from "${source}")
    if(NOT from IN_LIST folders)
      list(APPEND folders ${from})
      set(_lum_out_${from})
    endif()
    lum_included_headers(${library}/${source} "${prefix}" "[^/\"]+/[^\"]+" headers)
    foreach(header IN LISTS headers)
      string(REGEX REPLACE "/.*$" "" to "${header}")
      if(to STREQUAL from)
        continue()
      endif()
      if(NOT to IN_LIST _lum_out_${from})
        list(APPEND _lum_out_${from} ${to})
        set(_lum_line_${from}_${to} "${source} includes ${name}/${header}")
      endif()
    endforeach()
  endforeach()
  list(SORT folders)
  list(LENGTH folders folder_count)

  # Each named pair must still be two-way; then its two folders become one
  # node (a chain of pairs, one node of them all).
  _lum_folder_pairs(${library} "${folders}" pairs)
  foreach(folder IN LISTS folders)
    set(_lum_node_${folder} ${folder})
  endforeach()
  foreach(pair IN LISTS pairs)
    string(REPLACE "|" ";" pair "${pair}")
    list(GET pair 0 a)
    list(GET pair 1 b)
    if(NOT b IN_LIST _lum_out_${a} OR NOT a IN_LIST _lum_out_${b})
      message(FATAL_ERROR "folders: ${name}/FolderPairs.txt:\n  ${a} <-> ${b} is no longer two-way, "
        "delete its line")
    endif()
    set(from ${_lum_node_${a}})
    set(into ${_lum_node_${b}})
    if(NOT from STREQUAL into)
      foreach(folder IN LISTS folders)
        if(_lum_node_${folder} STREQUAL from)
          set(_lum_node_${folder} ${into})
        endif()
      endforeach()
    endif()
  endforeach()

  # The merged graph: its nodes, their edges and one include line per edge.
  set(nodes)
  foreach(folder IN LISTS folders)
    set(node ${_lum_node_${folder}})
    if(NOT node IN_LIST nodes)
      list(APPEND nodes ${node})
      set(_lum_next_${node})
    endif()
  endforeach()
  foreach(folder IN LISTS folders)
    set(node ${_lum_node_${folder}})
    list(APPEND _lum_members_${node} ${folder})
    foreach(to IN LISTS _lum_out_${folder})
      set(target ${_lum_node_${to}})
      if(DEFINED _lum_node_${to} AND NOT target STREQUAL node AND NOT target IN_LIST _lum_next_${node})
        list(APPEND _lum_next_${node} ${target})
        set(_lum_via_${node}_${target} "${_lum_line_${folder}_${to}}")
      endif()
    endforeach()
  endforeach()

  # Peel off the nodes that include nothing left; what stays reaches a
  # cycle, and following any edge from it walks into one.
  set(left ${nodes})
  set(peeled TRUE)
  while(peeled)
    set(peeled FALSE)
    foreach(node IN LISTS left)
      set(open FALSE)
      foreach(target IN LISTS _lum_next_${node})
        if(target IN_LIST left)
          set(open TRUE)
          break()
        endif()
      endforeach()
      if(NOT open)
        list(REMOVE_ITEM left ${node})
        set(peeled TRUE)
      endif()
    endforeach()
  endwhile()

  list(LENGTH pairs pair_count)
  if(left)
    list(GET left 0 node)
    set(walk)
    while(NOT node IN_LIST walk)
      list(APPEND walk ${node})
      foreach(target IN LISTS _lum_next_${node})
        if(target IN_LIST left)
          set(next ${target})
          break()
        endif()
      endforeach()
      set(node ${next})
    endwhile()
    list(FIND walk ${node} start)
    list(SUBLIST walk ${start} -1 cycle)
    list(APPEND cycle ${node})
    set(names)
    set(report "")
    list(LENGTH cycle length)
    math(EXPR last "${length} - 2")
    foreach(i RANGE 0 ${last})
      math(EXPR j "${i} + 1")
      list(GET cycle ${i} a)
      list(GET cycle ${j} b)
      list(JOIN _lum_members_${a} " <-> " shown)
      list(APPEND names "${shown}")
      string(APPEND report "\n  ${_lum_via_${a}_${b}}")
    endforeach()
    list(JOIN names " -> " ring)
    list(GET names 0 first)
    message(FATAL_ERROR "folders: ${name}: these folders include each other in a ring:\n"
      "  ${ring} -> ${first}${report}\nCut one of these lines: give the lower folder a small "
      "interface the higher one implements, or move what both need below them.")
  endif()
  message(STATUS "folders: ${name}: ${folder_count} folders, no cycle; "
    "${pair_count} two-way pairs in FolderPairs.txt")
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  if(NOT LUM_FOLDER_ROOT)
    message(FATAL_ERROR "usage: cmake -DLUM_FOLDER_ROOT=<library folder> -P ${CMAKE_CURRENT_LIST_FILE}")
  endif()
  get_filename_component(root ${LUM_FOLDER_ROOT} ABSOLUTE)
  lum_check_folders(${root})
endif()
