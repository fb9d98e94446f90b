# The Cache area: the cache database of a loaded application: its file,
# sealing and the temporary file system.
# It includes the areas it uses and what lies below them (see
# cmake/LumLayers.cmake).
lum_area(Cache USES Util Window)
