# The App area: the process-wide platform application and the platform
# global of each application: set-up, errors, settings, transactions,
# scripts, themes, classes, the hidden platform window.
# It includes the areas it uses and what lies below them (see
# cmake/LumLayers.cmake).
lum_area(App
  USES Util Embedded Style Canvas Window Touch Cache Comm Load Resource
      Registry Animation Component Form System)
