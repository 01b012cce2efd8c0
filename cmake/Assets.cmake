# The target brimvalo-assets fills BRIMVALO_ASSET_DIR with what the game loads: art/, sounds/ and the JSON lists.
set(BRIMVALO_ASSET_DIR ${PROJECT_BINARY_DIR}/assets)

set(BRIMVALO_BAKED_ASSETS "" CACHE PATH "The assets folder of another build, to use in place of baking again")
if(BRIMVALO_BAKED_ASSETS)
    file(CREATE_LINK ${BRIMVALO_BAKED_ASSETS} ${BRIMVALO_ASSET_DIR} SYMBOLIC)
    add_custom_target(brimvalo-assets)
    return()
endif()

add_subdirectory(tools/bake)
set(BRIMVALO_BAKE_LAUNCHER "" CACHE STRING "A program to run the art baker through, such as a cache")
set(art ${PROJECT_SOURCE_DIR}/assets/art)

set(outputs ${BRIMVALO_ASSET_DIR}/art/Font.json)
add_custom_command(OUTPUT ${outputs}
    COMMAND ${BRIMVALO_BAKE_LAUNCHER} $<TARGET_FILE:brimvalo-bake> font ${BRIMVALO_ASSET_DIR}/art/Font
    DEPENDS brimvalo-bake COMMENT "Baking the font" VERBATIM)

# Every folder of drawings is a sheet.
file(GLOB_RECURSE sheets CONFIGURE_DEPENDS RELATIVE ${art} ${art}/*.svg)
list(FILTER sheets INCLUDE REGEX /)
list(TRANSFORM sheets REPLACE "/[^/]*$" "")
list(REMOVE_DUPLICATES sheets)
foreach(sheet ${sheets})
    set(stem ${BRIMVALO_ASSET_DIR}/art/${sheet})
    file(GLOB drawings ${art}/${sheet}/*.svg)
    add_custom_command(OUTPUT ${stem}.json
        COMMAND ${BRIMVALO_BAKE_LAUNCHER} $<TARGET_FILE:brimvalo-bake> sheet ${art}/${sheet} ${stem}
        DEPENDS brimvalo-bake ${drawings} DEPFILE ${stem}.d
        COMMENT "Baking ${sheet}" VERBATIM)
    list(APPEND outputs ${stem}.json)
endforeach()

file(GLOB copies CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/assets assets/*.json assets/icon.svg assets/sounds/*.ogg)
foreach(file ${copies})
    add_custom_command(OUTPUT ${BRIMVALO_ASSET_DIR}/${file}
        COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/assets/${file} ${BRIMVALO_ASSET_DIR}/${file}
        DEPENDS assets/${file} COMMENT "Copying ${file}" VERBATIM)
    list(APPEND outputs ${BRIMVALO_ASSET_DIR}/${file})
endforeach()

# The manifest lets a host tell at its start that nothing is missing. Atlas pages are listed by their sheets.
list(JOIN outputs "\n" manifest)
string(REPLACE "${BRIMVALO_ASSET_DIR}/" "" manifest "${manifest}")
file(GENERATE OUTPUT ${BRIMVALO_ASSET_DIR}/manifest.txt CONTENT "${manifest}\n")

add_custom_target(brimvalo-assets ALL DEPENDS ${outputs})

# The OGG files are committed, so this is built only on request.
add_custom_target(remake-sounds COMMAND ${PROJECT_SOURCE_DIR}/tools/sounds/remake VERBATIM)
