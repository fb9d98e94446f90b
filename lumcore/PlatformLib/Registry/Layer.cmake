# The Registry area: the class registry: class objects, the built-in class
# table, module agents, contexts, type definitions and the device script
# base.
# It includes the areas it uses and what lies below them (see
# cmake/LumLayers.cmake).
lum_area(Registry
  USES Util Style Canvas Window Touch
      DragDrop Resource)
