# The Component area: visual objects and components, with their event infos
# (`EventInfo/`).
# It includes the areas it uses and what lies below them (see
# cmake/LumLayers.cmake).
lum_area(Component
  USES Util Style Canvas Window
      Touch DragDrop Accessibility Registry Animation)
