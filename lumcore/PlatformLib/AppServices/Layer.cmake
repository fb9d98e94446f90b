# The AppServices area: what the lower areas ask of the application that
# loaded them (focus and capture, IME state, ...), one small interface a
# header, which the platform global implements and registers. It sits at the
# bottom so that every area may reach it without reaching the App area.
# It includes the areas it uses and what lies below them (see
# cmake/LumLayers.cmake).
lum_area(AppServices)
