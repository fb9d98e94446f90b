# Writes the linked-in resource table: every file under ${source}/<TYPE>/
# named <id>.<anything> becomes one row of type TYPE and that id, its bytes
# unchanged. Run as a script: cmake -Dsource=... -Doutput=... -P this file.
file(GLOB_RECURSE files RELATIVE ${source} ${source}/*/*)
set(arrays "")
set(rows "")
set(index 0)
foreach(file ${files})
  get_filename_component(type ${file} DIRECTORY)
  get_filename_component(name ${file} NAME_WE)
  if(NOT name MATCHES "^[0-9]+$")
    continue()
  endif()
  file(READ ${source}/${file} hex HEX)
  string(LENGTH "${hex}" length)
  math(EXPR size "${length} / 2")
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  string(APPEND arrays "static const unsigned char kData${index}[] = {${bytes}0};\n")
  string(TOUPPER ${type} type)
  string(APPEND rows "    {\"${type}\", ${name}, kData${index}, ${size}},\n")
  math(EXPR index "${index} + 1")
endforeach()
file(WRITE ${output}.new "// Written by TiResources.cmake from resources/data; do not edit.
#include \"lumdesignkit/resources/TiResources.h\"

${arrays}
const TiResourceRow kTiLinkedResources[] = {
${rows}    {\"\", 0, nullptr, 0},
};
const size_t kTiLinkedResourceCount = ${index};
")
execute_process(COMMAND ${CMAKE_COMMAND} -E copy_if_different ${output}.new ${output})
