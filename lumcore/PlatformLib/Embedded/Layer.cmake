# The Embedded area: what is compiled into the library: the error catalogue,
# the theme sheet and the dialog forms (`data/`), with the code that embeds
# and serves them.
# It includes the areas it uses and what lies below them (see
# cmake/LumLayers.cmake).
lum_area(Embedded)
