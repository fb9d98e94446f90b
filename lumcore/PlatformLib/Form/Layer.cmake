# The Form area: forms, frames, widgets and the layout manager (`Layout/`).
# It includes the areas it uses and what lies below them (see
# cmake/LumLayers.cmake).
lum_area(Form
  USES Util Style Canvas Window Resource
      Registry Animation Component)
