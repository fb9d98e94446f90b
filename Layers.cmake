# The libraries' layers: one row a library (a folder of this tree), naming
# the libraries it stands on. A library may include and link its own code,
# what its row names and everything below that; the configure refuses any
# other include line or link and names the file or target and the row it
# breaks (cmake/LumLibraryLayers.cmake; the crossings still waiting to be
# cut are in cmake/LayerCrossings.txt).
#
# The IDE's stack, bottom up:
#
#   platform < lumbase < lumpaint < lummfc < lumuikit < lumdesignkit < lumide
#
# with the framework's strings and collections (lumstrings) on the platform
# alone below lummfc, and the headless design model (lumdesignmodel) on the
# engine and lumstrings below lumdesignkit, beside the widget kit and not on it: the generator lumemit
# stands on the model alone, and so will the source-control adaptors.
# The native engine (lumcore) and the window framework (lummfc) both draw
# through lumpaint and do not use each other.

# The platform's stand-ins and the memory pools.
lum_layer(lummempool)
lum_layer(platform)
lum_layer(lummem USES lummempool)

# The native engine's base, its outside libraries and its painting.
lum_layer(lumbase USES lummempool platform)
lum_layer(lumscripttool USES lumbase)
lum_layer(lumdata USES lumbase)
lum_layer(lumsqlite USES lumdata)
lum_layer(lumnet USES lumbase)
lum_layer(lumjson USES platform)
lum_layer(lumpaint USES lumbase)

# The native engine and the component libraries on it.
lum_layer(lumcore USES lumpaint lumdata lumjson lumnet)
lum_layer(lumwidgets USES lumcore)
lum_layer(lumsheet USES lumwidgets)
lum_layer(lumplot USES lumwidgets)
lum_layer(lumexport USES lumsheet)
lum_layer(lumdevice USES lumsqlite lumwidgets)
lum_layer(lumolehost USES lumwidgets)
lum_layer(lumolewidgets USES lumolehost)
lum_layer(lumplotole USES lumolehost)
lum_layer(lumjavahost USES lumcore)
lum_layer(Tyrse USES lumcore)
lum_layer(lumrun USES lumcore)

# The script runtime, which never uses the native engine.
lum_layer(lumv8base USES lummem platform)
lum_layer(lumengine USES lumv8base)
lum_layer(lumscriptapi USES lumengine)
lum_layer(lumminify USES lumengine)
lum_layer(launchers USES lumengine)
lum_layer(hosts USES launchers)
lum_layer(luminstaller USES launchers)

# The IDE: the window framework, its kits, the design model and the IDE.
lum_layer(lumstrings USES platform)
lum_layer(lumdebugctl USES platform)
lum_layer(lummfc USES lumstrings lumpaint)
lum_layer(lumimagekit USES lumstrings lumpaint)
lum_layer(lumcodeedit USES lummfc)
lum_layer(lumuikit USES lummfc)
lum_layer(lumdesignmodel USES lumstrings lumcore lumscripttool)
lum_layer(lumdesignkit USES lumdesignmodel lumuikit lumimagekit lumwidgets)
lum_layer(lumsheetdesign USES lumdesignkit lumsheet)
lum_layer(lumide USES lumdesignkit lumcodeedit lumsqlite lumdevice lumdebugctl lumsheetdesign vcs)
lum_layer(lumemit USES lumdesignmodel lumjson)
# The source-control adaptors and the interface they share with the IDE.
lum_layer(vcs USES lumdesignkit)

# The folders of tests across libraries, which may use any.
lum_layer_free(samples tests)
