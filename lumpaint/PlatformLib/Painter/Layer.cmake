# The Painter area: the painter and the window back buffer, and the script
# class Painter.
# It includes the areas it uses and what lies below them (see
# cmake/LumLayers.cmake).
lum_area(Painter USES Geometry Raster GraphicValue Image)
