# sb_folder(<target> <folder> [USES <folder targets...>] [LIBRARIES <libraries...>] [EXCEPT <files...>])
#
# Makes a static library of every source below src/<folder>. The folder may include only itself and the folders that
# it uses, directly or through them; the build checks that.
function(sb_folder target folder)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "USES;LIBRARIES;EXCEPT")
  set(root ${PROJECT_SOURCE_DIR}/src)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${root}/${folder}/*.cpp ${root}/${folder}/*.h)
  set(checked ${sources})
  foreach(file IN LISTS arg_EXCEPT)
    list(REMOVE_ITEM sources ${root}/${folder}/${file})
  endforeach()

  set(allowed ${folder})
  foreach(used IN LISTS arg_USES)
    get_target_property(theirs ${used} SB_ALLOWED_FOLDERS)
    list(APPEND allowed ${theirs})
  endforeach()
  list(REMOVE_DUPLICATES allowed)
  list(JOIN allowed "|" pattern)

  set(script ${PROJECT_SOURCE_DIR}/cmake/CheckIncludes.cmake)
  add_custom_command(
    OUTPUT ${target}.checked
    COMMAND ${CMAKE_COMMAND} -DFOLDER=${root}/${folder} -DALLOWED=${pattern} -P ${script}
    COMMAND ${CMAKE_COMMAND} -E touch ${target}.checked
    DEPENDS ${checked} ${script}
    COMMENT "Checking the includes of ${folder}"
    VERBATIM)
  add_custom_target(${target}_includes ALL DEPENDS ${target}.checked)

  add_library(${target} STATIC ${sources})
  add_dependencies(${target} ${target}_includes)
  set_target_properties(${target} PROPERTIES SB_ALLOWED_FOLDERS "${allowed}")
  target_include_directories(${target} PUBLIC ${root})
  target_link_libraries(${target} PUBLIC ${arg_USES} ${arg_LIBRARIES})
endfunction()
