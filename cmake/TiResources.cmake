# Linked-in resource tables, for every library: each file under a data
# folder named <TYPE>/<id>.<anything> becomes one row of type TYPE (upper
# case) and that id, its bytes unchanged, in a generated source file.
#
# Included (by the top-level CMakeLists), it defines
#   lum_resource_table(<target> <data folder> [<more data folders>...]
#                      HEADER <include> ROW <row type> TABLE <array> COUNT <count>)
# which adds the generated table (the folders' rows in turn) to the target;
# the header declares the row type
# {const char* type; int id; const unsigned char* data; size_t size} and the
# two externs. Run as a script (cmake -Dsource=... -Doutput=...
# -Dheader=... -Drow=... -Dtable=... -Dcount=... -P this file) it writes the
# table; the names default to lumdesignmodel's.
if(NOT CMAKE_SCRIPT_MODE_FILE)
  set(LUM_RESOURCE_TABLE_SCRIPT ${CMAKE_CURRENT_LIST_FILE})
  function(lum_resource_table target folder)
    cmake_parse_arguments(arg "" "HEADER;ROW;TABLE;COUNT" "" ${ARGN})
    set(folders ${folder} ${arg_UNPARSED_ARGUMENTS})
    set(files "")
    foreach(each ${folders})
      file(GLOB_RECURSE each_files CONFIGURE_DEPENDS ${each}/*)
      list(APPEND files ${each_files})
    endforeach()
    # The script takes the folders as one argument, joined by "|".
    string(REPLACE ";" "|" sources "${folders}")
    set(output ${CMAKE_CURRENT_BINARY_DIR}/${target}_ResourceData.cpp)
    add_custom_command(OUTPUT ${output}
      COMMAND ${CMAKE_COMMAND} "-Dsource=${sources}" -Doutput=${output} -Dheader=${arg_HEADER}
              -Drow=${arg_ROW} -Dtable=${arg_TABLE} -Dcount=${arg_COUNT} -P ${LUM_RESOURCE_TABLE_SCRIPT}
      DEPENDS ${files} ${LUM_RESOURCE_TABLE_SCRIPT}
      COMMENT "${target}: resource table" VERBATIM)
    target_sources(${target} PRIVATE ${output})
  endfunction()
  return()
endif()

if(NOT header)
  set(header lumdesignmodel/resources/TiResources.h)
endif()
if(NOT row)
  set(row TiResourceRow)
endif()
if(NOT table)
  set(table kTiLinkedResources)
endif()
if(NOT count)
  set(count kTiLinkedResourceCount)
endif()
set(arrays "")
set(rows "")
set(index 0)
string(REPLACE "|" ";" sources "${source}")
foreach(folder ${sources})
  file(GLOB_RECURSE files RELATIVE ${folder} ${folder}/*/*)
  list(SORT files)
  foreach(file ${files})
    get_filename_component(type ${file} DIRECTORY)
    get_filename_component(name ${file} NAME_WE)
    if(NOT name MATCHES "^[0-9]+$")
      continue()
    endif()
    file(READ ${folder}/${file} hex HEX)
    string(LENGTH "${hex}" length)
    math(EXPR size "${length} / 2")
    string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
    string(APPEND arrays "static const unsigned char kData${index}[] = {${bytes}0};\n")
    string(TOUPPER ${type} type)
    string(APPEND rows "    {\"${type}\", ${name}, kData${index}, ${size}},\n")
    math(EXPR index "${index} + 1")
  endforeach()
endforeach()
file(WRITE ${output}.new "// Written by cmake/TiResources.cmake from a resource folder; do not edit.
#include \"${header}\"

${arrays}
const ${row} ${table}[] = {
${rows}    {\"\", 0, nullptr, 0},
};
const size_t ${count} = ${index};
")
execute_process(COMMAND ${CMAKE_COMMAND} -E copy_if_different ${output}.new ${output})
