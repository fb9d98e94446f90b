# The Animation area: script animations that drive components (move,
# property, transition, composite), easing functions, the animation manager
# and the animated GIF player.
# It includes the areas it uses and what lies below them (see
# cmake/LumLayers.cmake).
lum_area(Animation
  USES Canvas Window)
