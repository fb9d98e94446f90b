# The Util area: system facts and folder aliases, URL helpers, cache levels,
# the registry key and the trace log; it reads the resources compiled into
# the library.
# It includes the areas it uses and what lies below them (see
# cmake/LumLayers.cmake).
lum_area(Util USES Embedded)
