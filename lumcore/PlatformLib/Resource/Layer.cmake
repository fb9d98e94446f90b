# The Resource area: resources shared by URL: the two resource managers
# (below), the families built on them (documents, forms, images, scripts,
# buffers, packages), the clean-up thread and the decoded-image agent.
# It includes the areas it uses and what lies below them (see
# cmake/LumLayers.cmake).
lum_area(Resource USES Util Style Canvas Window Comm Load)
