# fmt, nlohmann-json and stb as headers alone. They are linked into a folder of their own, since the system's include
# folder also holds a C library that isn't WebAssembly's.
set(libraries ${PROJECT_BINARY_DIR}/include/libraries)
file(MAKE_DIRECTORY ${libraries})
foreach(name fmt nlohmann stb)
    find_path(BRIMVALO_${name}_ROOT ${name} PATHS /usr/local/include /usr/include REQUIRED)
    file(CREATE_LINK ${BRIMVALO_${name}_ROOT}/${name} ${libraries}/${name} SYMBOLIC)
endforeach()

foreach(target fmt::fmt nlohmann_json::nlohmann_json stb::stb)
    add_library(${target} INTERFACE IMPORTED)
    target_include_directories(${target} INTERFACE ${libraries})
endforeach()
target_compile_definitions(fmt::fmt INTERFACE FMT_HEADER_ONLY)
