# The System area: the script objects of the system services (the SEED
# crypto object and its keys).
# It includes the areas it uses and what lies below them (see
# cmake/LumLayers.cmake).
lum_area(System)
