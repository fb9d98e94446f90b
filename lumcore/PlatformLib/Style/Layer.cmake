# The Style area: style values, the style sheet scanner and matcher, and
# theme packages (`Theme/`).
# It includes the areas it uses and what lies below them (see
# cmake/LumLayers.cmake).
lum_area(Style USES AppServices)
