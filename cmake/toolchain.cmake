# Compiler and linker options.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

# Line tables are enough for stack traces, and keep the build quick.
set(CMAKE_CXX_FLAGS_DEBUG "-g1")
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")

add_compile_options(-Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Werror -Wno-missing-field-initializers
    # Prices and scores must round the same everywhere.
    -ffp-contract=off
    # g++ 12 sees overlaps and overruns in std::string that are not there.
    -Wno-restrict -Wno-stringop-overflow -Wno-stringop-overread
    # In a unity build it takes every .cpp file for a header, which must not use file-local types.
    -Wno-subobject-linkage)
# Messages and error reports name a source file from the top of the tree, not from where it happened to be built.
add_compile_options(-fmacro-prefix-map=${PROJECT_SOURCE_DIR}/=)

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
    add_compile_options(-fpch-preprocess)
endif()

# A library that is only loaded late (engine/base/late_library.h) must not come with the program.
add_link_options(LINKER:--as-needed)

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# What the game, its driver and its tests are built with; the bake tool does without.
add_library(lune_options INTERFACE)
target_include_directories(lune_options INTERFACE ${PROJECT_SOURCE_DIR}/src ${PROJECT_BINARY_DIR}/generated)
target_compile_definitions(lune_options INTERFACE GLM_FORCE_CTOR_INIT $<$<CONFIG:Debug>:_GLIBCXX_ASSERTIONS>)
if(LETTERLUNE_SANITIZE)
    set(sanitizers -fsanitize=address,undefined -fno-sanitize-recover=all)
    target_compile_options(lune_options INTERFACE ${sanitizers} -fno-omit-frame-pointer)
    target_link_options(lune_options INTERFACE ${sanitizers})
endif()

set(LUNE_COMMON_HEADERS <algorithm> <any> <array> <cmath> <coroutine> <deque> <functional> <map> <memory> <optional>
    <set> <source_location> <span> <string> <string_view> <unordered_map> <vector>
    <fmt/format.h> <glm/common.hpp> <glm/geometric.hpp> <glm/vec2.hpp> <glm/vec3.hpp> <glm/vec4.hpp>)

# lune_sources(VAR folder...): the .cpp files in and below the folders.
function(lune_sources var)
    list(TRANSFORM ARGN APPEND /*.cpp)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARGN})
    set(${var} ${sources} PARENT_SCOPE)
endfunction()

# In a unity build each folder of the target is one unit: its files share their headers, so this is several times quicker.
function(lune_group_by_folder target)
    set_target_properties(${target} PROPERTIES UNITY_BUILD_MODE GROUP)
    get_target_property(sources ${target} SOURCES)
    foreach(source IN LISTS sources)
        file(RELATIVE_PATH path ${PROJECT_SOURCE_DIR} ${source})
        cmake_path(GET path PARENT_PATH folder)
        string(REPLACE / _ group ${folder})
        set_source_files_properties(${source} PROPERTIES UNITY_GROUP ${group})
    endforeach()
endfunction()

# lune_layer(NAME folder...): a library whose every object is linked, because classes register themselves by name.
function(lune_layer name)
    lune_sources(sources ${ARGN})
    add_library(${name}_objects OBJECT ${sources})
    target_link_libraries(${name}_objects PUBLIC lune_options fmt::fmt glm::glm)
    target_precompile_headers(${name}_objects PRIVATE ${LUNE_COMMON_HEADERS})
    lune_group_by_folder(${name}_objects)
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE ${name}_objects
        "$<FILTER:$<TARGET_OBJECTS:${name}_objects>,EXCLUDE,[.]gch$>")
endfunction()
