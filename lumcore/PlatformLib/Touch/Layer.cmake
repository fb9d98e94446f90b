# The Touch area: touch input, multi-touch gestures and mouse gestures with
# their script classes.
# It includes the areas it uses and what lies below them (see
# cmake/LumLayers.cmake).
lum_area(Touch USES Canvas Window)
