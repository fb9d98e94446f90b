# The Application area: the application object scripts see, its frames,
# dialogs and quick view, the tooltip, the border window and the script DOM
# document.
# It includes the areas it uses and what lies below them (see
# cmake/LumLayers.cmake).
lum_area(Application
  USES Util Embedded Style Canvas Window Cache
      Load Resource Registry Animation Component Form App)
