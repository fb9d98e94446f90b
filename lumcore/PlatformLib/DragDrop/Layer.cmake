# The DragDrop area: drag and drop: the process-wide drag state, the data
# carriers and the script class DragDataObject.
# It includes the areas it uses and what lies below them (see
# cmake/LumLayers.cmake).
lum_area(DragDrop USES Window)
