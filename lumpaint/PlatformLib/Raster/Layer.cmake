# The Raster area: the anti-aliased rasteriser: surfaces, spans, paths,
# strokes, clips, blur, fonts and glyph coverage.
# It includes the areas it uses and what lies below them (see
# cmake/LumLayers.cmake).
lum_area(Raster USES Geometry)
