# The standard headers, compiled once for every module.
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/empty.cpp CONTENT "")
add_library(standard_headers OBJECT ${CMAKE_BINARY_DIR}/empty.cpp)
set(JOLVAK_STANDARD_HEADERS
    <algorithm> <array> <cmath> <cstdint> <filesystem> <functional> <map> <memory> <optional> <span> <string>
    <string_view> <unordered_map> <utility> <vector> <fmt/core.h>)
target_precompile_headers(standard_headers PRIVATE ${JOLVAK_STANDARD_HEADERS})

# add_module(<folder> [PUBLIC <target>...] [PRIVATE <target>...])
# One folder of src/ as a static library of all its sources.
function(add_module folder)
    cmake_parse_arguments(ARG "" "" "PUBLIC;PRIVATE" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    add_library(${folder} STATIC ${sources} ${CMAKE_BINARY_DIR}/empty.cpp)
    target_include_directories(${folder} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${folder} PUBLIC ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
    target_precompile_headers(${folder} REUSE_FROM standard_headers)
endfunction()

# add_game_library(<target> <source>)
# A libjolvak.so of all the modules, and of a source that defines engine::createApplication.
function(add_game_library target source)
    set(export_list ${PROJECT_SOURCE_DIR}/src/exports.map)
    add_library(${target} MODULE ${source})
    target_link_libraries(${target} PRIVATE app)
    set_target_properties(${target} PROPERTIES OUTPUT_NAME jolvak LINK_DEPENDS ${export_list})

    # Only Java calls the entries, so the linker must be told to take them from the static libraries.
    file(READ ${export_list} text)
    string(REGEX MATCHALL "(JNI|Java)_[A-Za-z_]+" entries "${text}")
    list(TRANSFORM entries PREPEND LINKER:--undefined=)
    target_link_options(${target} PRIVATE ${entries} LINKER:--version-script=${export_list} LINKER:--no-undefined)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${export_list})
endfunction()
