# The Geometry area: points, sizes, rectangles, the drawing transform and
# the painter path: the value types the rasteriser and everything above it
# measure with.
# It includes the areas it uses and what lies below them (see
# cmake/LumLayers.cmake).
lum_area(Geometry)
