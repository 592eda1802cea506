# ort_add_plugin(NAME SOURCES...): a VST 2 plug-in library that exports
# exactly the entry point, as `main` and as `VSTPluginMain`, and nothing else.
set(ORT_CMAKE_DIR ${CMAKE_CURRENT_LIST_DIR})

function(ort_add_plugin name)
  add_library(${name} SHARED ${ARGN})
  set_target_properties(${name} PROPERTIES PREFIX "" OUTPUT_NAME ${name})
  target_link_libraries(${name} PRIVATE ort_host ort_module_handle)
  if(WIN32)
    # The module-definition file names the two exports; no other symbol is
    # exported, and -static keeps the MinGW runtime inside the DLL.
    target_sources(${name} PRIVATE ${ORT_CMAKE_DIR}/plugin-exports.def)
    target_link_options(${name} PRIVATE -static -static-libgcc -static-libstdc++)
  else()
    # Hosts' distributions differ: carry libstdc++ and libgcc inside, and
    # hide every symbol but the entry point (visibility alone would leave
    # the static runtime's symbols exported). The runtime's exception
    # reserve is given back when the library is unloaded.
    target_sources(${name} PRIVATE ${ORT_CMAKE_DIR}/plugin-runtime-release.cpp)
    target_link_options(${name} PRIVATE
      -static-libstdc++ -static-libgcc
      -Wl,--version-script=${ORT_CMAKE_DIR}/plugin-exports.map
      -Wl,--no-undefined)
    set_property(TARGET ${name} APPEND PROPERTY LINK_DEPENDS ${ORT_CMAKE_DIR}/plugin-exports.map)
  endif()
endfunction()
