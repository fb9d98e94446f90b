# The Update area: bringing an application's local files up to date, and the
# engine update check.
# It includes the areas it uses and what lies below them (see
# cmake/LumLayers.cmake).
lum_area(Update USES Util Window Cache Registry App Application)
