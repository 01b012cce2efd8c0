# Parsing these takes longer than compiling most of our files.
set(BRIMVALO_STANDARD_HEADERS
    <algorithm> <array> <cmath> <coroutine> <deque> <functional> <map> <memory> <optional> <set> <span> <string>
    <variant> <vector>)

# brimvalo_layer(NAME [BELOW...]) makes src/NAME the library brimvalo-NAME.
# It can include only its own headers and those of the layers below it, since each has an include root of its own.
function(brimvalo_layer name)
    set(root ${PROJECT_BINARY_DIR}/include/${name})
    file(MAKE_DIRECTORY ${root})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${name} ${root}/${name} SYMBOLIC)

    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${name}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/src/(platform/[a-z]+/|app/.*[mM]ain\\.cpp$)")
    list(TRANSFORM ARGN PREPEND brimvalo-)
    if(sources)
        add_library(brimvalo-${name} STATIC ${sources})
        target_compile_options(brimvalo-${name} PRIVATE -fno-exceptions)
        list(LENGTH sources count)
        if(count GREATER 4)
            target_precompile_headers(brimvalo-${name} PRIVATE ${BRIMVALO_STANDARD_HEADERS} <fmt/core.h>)
        endif()
        set(scope PUBLIC)
    else()
        add_library(brimvalo-${name} INTERFACE)
        set(scope INTERFACE)
    endif()
    target_include_directories(brimvalo-${name} ${scope} ${root})
    target_link_libraries(brimvalo-${name} ${scope} ${ARGN})
endfunction()
