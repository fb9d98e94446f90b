# The include lines the layer and folder checks read (cmake/LumLayers.cmake,
# cmake/LumFolders.cmake).
#
# lum_included_headers(<file> <prefix> <rest> <out>): in <out>, the paths
# after <prefix> of every header <file> includes as "<prefix><rest>", both
# regular expressions (<prefix> may hold groups).
function(lum_included_headers file prefix rest out)
  file(STRINGS ${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"${prefix}${rest}\"")
  set(headers)
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "^[^\"]*\"([^\"]+)\".*$" "\\1" path "${line}")
    string(REGEX REPLACE "^${prefix}" "" header "${path}")
    list(APPEND headers "${header}")
  endforeach()
  set(${out} ${headers} PARENT_SCOPE)
endfunction()
