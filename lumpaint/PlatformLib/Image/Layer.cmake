# The Image area: image codecs (PNG, JPEG, GIF, TIFF, BMP, ICO), the image
# loader and image values.
# It includes the areas it uses and what lies below them (see
# cmake/LumLayers.cmake).
lum_area(Image USES Geometry Raster)
