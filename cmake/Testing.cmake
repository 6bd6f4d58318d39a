enable_testing()
find_package(GTest REQUIRED)
include(GoogleTest)

# sb_tests(<name> <libraries...>)
#
# Makes one GoogleTest program of every source in and below the calling folder, bar the folders that have a
# CMakeLists.txt of their own. CTest runs each test in its own process, because the managers are singletons.
function(sb_tests name)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
  file(GLOB_RECURSE lists */CMakeLists.txt)
  foreach(list IN LISTS lists)
    cmake_path(GET list PARENT_PATH folder)
    if(NOT folder STREQUAL CMAKE_CURRENT_SOURCE_DIR)
      file(GLOB_RECURSE theirs ${folder}/*.cpp)
      list(REMOVE_ITEM sources ${theirs})
    endif()
  endforeach()

  add_executable(${name} ${sources})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_compile_definitions(${name} PRIVATE SB_RESOURCES_DIR="${PROJECT_BINARY_DIR}/resources")
  target_link_libraries(${name} PRIVATE ${ARGN} sb_test_environment GTest::gmock GTest::gmock_main)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
                       PROPERTIES TIMEOUT 600 LABELS ${name})
endfunction()

add_library(sb_test_environment OBJECT ${PROJECT_SOURCE_DIR}/tests/support/headless.cpp)
