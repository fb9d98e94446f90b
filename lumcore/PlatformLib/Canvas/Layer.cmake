# The Canvas area: the canvas tree: containers and their zones, coordinates,
# canvas messages, painting, effects, hit regions, the canvas side of
# animations, drawing a canvas into a bitmap and printing it.
# It includes the areas it uses and what lies below them (see
# cmake/LumLayers.cmake).
lum_area(Canvas USES AppServices Style)
