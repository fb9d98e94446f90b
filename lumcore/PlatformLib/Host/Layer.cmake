# The Host area: the host face, what a program needs to run an application
# on the engine (start and stop, open, the message loop, pictures, paths to
# components and input) behind a header that names none of the engine's
# classes.
# It includes the areas it uses and what lies below them (see
# cmake/LumLayers.cmake).
lum_area(Host
  USES Util Canvas Window Load Comm Component Form App Application)
