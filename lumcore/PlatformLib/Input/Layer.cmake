# The Input area: keyboard and IME: each window's input filter, input
# contexts and the composition protocol.
# It includes the areas it uses and what lies below them (see
# cmake/LumLayers.cmake).
lum_area(Input USES Canvas Window)
