set(COMMON_HEADERS <algorithm> <array> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <optional>
    <span> <stdexcept> <string> <typeindex> <unordered_map> <variant> <vector>
    <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

# Makes a target that only precompiles the given headers, for others to reuse.
function(add_precompiled_headers name)
    file(CONFIGURE OUTPUT ${name}.cpp CONTENT "")
    add_library(${name} OBJECT ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
    target_link_libraries(${name} PRIVATE fmt::fmt)
    target_precompile_headers(${name} PRIVATE ${ARGN})
endfunction()

add_precompiled_headers(common_headers ${COMMON_HEADERS})

function(glob_sources variable folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# add_module(folder [USES modules...] [WRAPS libraries...])
# Makes one library of a folder: engine/core becomes engine_core. What it wraps stays private to it.
function(add_module folder)
    cmake_parse_arguments(PARSE_ARGV 1 MODULE "" "" "USES;WRAPS")
    string(REPLACE "/" "_" name ${folder})
    glob_sources(sources ${folder})
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC fmt::fmt glm::glm ${MODULE_USES} PRIVATE ${MODULE_WRAPS})
    target_precompile_headers(${name} REUSE_FROM common_headers)
endfunction()
