# sb_lacking(<sentence>)
#
# Stops the configure, as this machine lacks something that the build was asked for. The sentence also goes to the
# cache, where the scripts read it so as to say it in one plain line.
unset(SB_LACKING CACHE)
function(sb_lacking sentence)
  set(SB_LACKING "${sentence}" CACHE INTERNAL "What this machine lacks for the build that was asked for")
  message(FATAL_ERROR "${sentence}")
endfunction()

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)

# Each becomes the target PkgConfig::<NAME>.
pkg_check_modules(CLI11 REQUIRED IMPORTED_TARGET CLI11)
pkg_check_modules(CURL REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(GLES REQUIRED IMPORTED_TARGET glesv2 egl)
pkg_check_modules(GLM REQUIRED IMPORTED_TARGET glm)
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
pkg_check_modules(IMAGES REQUIRED IMPORTED_TARGET libpng libjpeg)
pkg_check_modules(PANGO REQUIRED IMPORTED_TARGET pangocairo pangoft2 fontconfig)
pkg_check_modules(PUGIXML REQUIRED IMPORTED_TARGET pugixml)
pkg_check_modules(RAPIDJSON REQUIRED IMPORTED_TARGET RapidJSON)
pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2 SDL2_mixer)
