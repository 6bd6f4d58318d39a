# Script: fails when a source below FOLDER has a quoted include that starts with none of the ALLOWED folders.
file(GLOB_RECURSE sources ${FOLDER}/*.cpp ${FOLDER}/*.h)
foreach(source IN LISTS sources)
  file(STRINGS ${source} includes REGEX "^#include \"")
  list(FILTER includes EXCLUDE REGEX "^#include \"(${ALLOWED})/")
  foreach(include IN LISTS includes)
    message(SEND_ERROR "${source}: ${include} is outside the folders that it may use: ${ALLOWED}")
  endforeach()
endforeach()
