# The GraphicValue area: drawing values (colours, pens, brushes, gradients,
# hatches, path data, decorated text) and their script classes (Color,
# Point, Rect, Size, Font, Brush, Pen, Gradation, GraphicPathData,
# GraphicPathSegment).
# It includes the areas it uses and what lies below them (see
# cmake/LumLayers.cmake).
lum_area(GraphicValue USES Geometry Raster)
