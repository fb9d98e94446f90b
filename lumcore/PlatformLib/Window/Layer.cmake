# The Window area: the engine's system windows: message conversion and
# dispatch, focus, capture, timers, modal loops, the paint road, window
# services, the rendering worker, the splash window.
# It includes the areas it uses and what lies below them (see
# cmake/LumLayers.cmake).
lum_area(Window USES Style Canvas)
