# node_api: the headers, and on Windows the delay-loaded imports. vexa_add_addon: a .node file.
set(headers "${PROJECT_SOURCE_DIR}/node_modules/node-api-headers")
if(NOT EXISTS "${headers}")
  message(FATAL_ERROR "The Node-API headers are missing: run `npm ci`.")
endif()

add_library(node_api INTERFACE)
target_include_directories(node_api SYSTEM INTERFACE "${headers}/include")
target_compile_definitions(node_api INTERFACE NAPI_VERSION=8)

if(WIN32)
  set(def "${headers}/def/node_api.def")
  set(imports "${PROJECT_BINARY_DIR}/${CMAKE_STATIC_LIBRARY_PREFIX}node${CMAKE_STATIC_LIBRARY_SUFFIX}")
  if(MSVC)
    set(make_imports "${CMAKE_AR}" /nologo /machine:x64 "/def:${def}" "/out:${imports}")
    target_link_options(node_api INTERFACE /DELAYLOAD:NODE.EXE)
  else()
    set(make_imports "${CMAKE_DLLTOOL}" -d "${def}" -y "${imports}")
  endif()
  execute_process(COMMAND ${make_imports}
    WORKING_DIRECTORY "${PROJECT_BINARY_DIR}" COMMAND_ERROR_IS_FATAL ANY)
  target_link_libraries(node_api INTERFACE "${imports}" delayimp)
  # Left to themselves, the headers declare Node-API as this library's exports.
  target_compile_definitions(node_api INTERFACE NAPI_EXTERN=)
endif()

function(vexa_add_addon name)
  add_library(${name} MODULE ${ARGN})
  set_target_properties(${name} PROPERTIES PREFIX "" SUFFIX ".node")
  target_link_libraries(${name} PRIVATE vexa_options node_api)
  if(WIN32)
    target_sources(${name} PRIVATE "${PROJECT_SOURCE_DIR}/v2/platform/windows/delay_load.cpp")
  endif()
endfunction()
