# Copies one file into the payload's staging folder (cmake -DIN=<file>
# -DOUT=<copy> -P StagePayloadFile.cmake). A built program or library gets
# the run path of the installation folder, where the installer puts what
# it links: the build's own folders must never be looked in once installed.
file(COPY_FILE ${IN} ${OUT})
file(READ_ELF ${OUT} RUNPATH runpath RPATH rpath CAPTURE_ERROR not_elf)
if(NOT not_elf AND (runpath OR rpath))
  file(RPATH_SET FILE ${OUT} NEW_RPATH "$ORIGIN")
  file(READ_ELF ${OUT} RUNPATH runpath RPATH rpath)
  if(NOT "${runpath}${rpath}" STREQUAL "$ORIGIN")
    message(FATAL_ERROR "${OUT}: run path still ${runpath}${rpath}")
  endif()
endif()
