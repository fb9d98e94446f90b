# The Accessibility area: accessible objects and the in-process exchange
# that serves them to clients.
# It includes the areas it uses and what lies below them (see
# cmake/LumLayers.cmake).
lum_area(Accessibility USES Canvas Window)
