# The target `resources` brings build/<preset>/resources up to date. The baker itself knows what has changed.
set(SB_RESOURCES_DIR ${PROJECT_BINARY_DIR}/resources)

if(SB_SANITIZE)
  # An instrumented baker would take many times as long to make the same files.
  add_custom_target(resources ALL
    COMMAND ${CMAKE_COMMAND} --preset release --log-level=WARNING
    COMMAND ${CMAKE_COMMAND} --build --preset release --target resources
    COMMAND ${CMAKE_COMMAND} -E create_symlink ${PROJECT_SOURCE_DIR}/build/release/resources ${SB_RESOURCES_DIR}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    COMMENT "Sharing the resources of the release build"
    VERBATIM)
else()
  add_custom_target(resources ALL
    COMMAND bake --assets assets --out ${SB_RESOURCES_DIR}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    COMMENT "Baking the resources"
    USES_TERMINAL
    VERBATIM)
endif()
