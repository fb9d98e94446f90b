# The Load area: the load manager, the one entry through which the engine
# fetches the bytes behind a URL, its load kinds and responses, and who
# hears about form-definition loads.
# It includes the areas it uses and what lies below them (see
# cmake/LumLayers.cmake).
lum_area(Load USES Util Canvas Cache Comm)
