# vexa_options: how all of the project's own code is compiled.
add_library(vexa_options INTERFACE)
target_link_libraries(vexa_options INTERFACE Threads::Threads)

if(MSVC)
  # /GR: plugins are found by a run-time cast.
  target_compile_options(vexa_options INTERFACE
    /W4 /permissive- /utf-8 /GR /Zc:preprocessor $<$<BOOL:${VEXA_WERROR}>:/WX>)
else()
  target_compile_options(vexa_options INTERFACE
    -Wall -Wextra -Wpedantic -Wconversion -Wsign-conversion -Wshadow
    $<$<BOOL:${VEXA_WERROR}>:-Werror>)
endif()

if(CMAKE_CXX_COMPILER_ID STREQUAL GNU AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  # GCC 12 sees overlapping copies in correct uses of std::string (its bug 105329).
  target_compile_options(vexa_options INTERFACE -Wno-restrict)
endif()

if(VEXA_SANITIZE)
  add_compile_options(-fsanitize=${VEXA_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=${VEXA_SANITIZE})
endif()

if(WIN32)
  target_compile_definitions(vexa_options INTERFACE
    WIN32_LEAN_AND_MEAN NOMINMAX _CRT_SECURE_NO_WARNINGS)
endif()
if(MINGW)
  add_link_options(-static) # no compiler run-time DLLs to ship
endif()
