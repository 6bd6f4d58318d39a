# Every test program links GoogleTest and GoogleMock. The test of the JNI bridge, built where the JDK's headers are,
# also runs a JVM and compiles Java. A machine that has only some of these stops here and names what it lacks, rather
# than at each program that would link them.
find_package(GTest QUIET)
set(lacking)
if(NOT GTest_FOUND)
  list(APPEND lacking GoogleTest)
endif()
if(NOT TARGET GTest::gmock OR NOT TARGET GTest::gmock_main)
  list(APPEND lacking GoogleMock)
endif()
if(TARGET somethingblue)
  find_package(Java QUIET COMPONENTS Runtime Development)
  if(NOT Java_FOUND OR NOT TARGET JNI::JVM)
    list(APPEND lacking "a whole JDK (java, javac and libjvm)")
  endif()
endif()
if(lacking)
  list(JOIN lacking " and " names)
  sb_lacking("The tests need ${names}, which this machine lacks")
endif()

enable_testing()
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
  target_link_libraries(${name} PRIVATE ${ARGN} sb_headless sb_leak_suppressions GTest::gmock GTest::gmock_main)
  if(sb_player IN_LIST ARGN)
    add_dependencies(${name} resources)
  endif()
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
                       PROPERTIES TIMEOUT 600 LABELS ${name})
endfunction()

add_library(sb_headless OBJECT tests/support/headless.cpp)
add_library(sb_leak_suppressions OBJECT tests/support/leak_suppressions.cpp)
