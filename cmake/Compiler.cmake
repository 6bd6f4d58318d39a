option(SB_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib)

# The static libraries also make up libsomethingblue.so, which exports its JNI functions and nothing else.
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)

# Tables written with designated initialisers leave out the fields that keep their default.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  # GCC 12 reports an overlap that is not there in "literal" + std::string (GCC bug 105329).
  add_compile_options(-Wno-restrict)
endif()

if(SB_SANITIZE)
  set(sanitizers -fsanitize=address,undefined -fno-sanitize-recover=all)
  # Instrumented code makes GCC's flow analysis guess wrong; the release build keeps that warning.
  add_compile_options(${sanitizers} -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS -Wno-maybe-uninitialized)
  add_link_options(${sanitizers})
endif()

find_program(SB_CCACHE ccache)
if(SB_CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${SB_CCACHE})
endif()

find_program(SB_MOLD mold)
if(SB_MOLD)
  add_link_options(-fuse-ld=mold)
endif()
