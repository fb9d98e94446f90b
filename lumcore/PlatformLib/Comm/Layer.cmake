# The Comm area: the communication manager (the process's queue of HTTP
# transfers), transaction requests and the readers of their answers, and the
# credentials requester with its dialog.
# It includes the areas it uses and what lies below them (see
# cmake/LumLayers.cmake).
lum_area(Comm USES Canvas Window)
