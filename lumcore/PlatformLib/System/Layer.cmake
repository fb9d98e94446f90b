# The System area: the script objects of the system services (the SEED
# crypto object and its keys, the constant classes and the system object,
# which reads the system utilities and converts component coordinates).
# It includes the areas it uses and what lies below them (see
# cmake/LumLayers.cmake).
lum_area(System USES Util Window Component)
