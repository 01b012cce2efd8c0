# Where the game's outward links lead. Set these when configuring a release.
set(BRIMVALO_STORE_PAGE_PREFIX "https://store.example.com/app/" CACHE STRING "A store page's address, less the app")
set(BRIMVALO_APP_ID "com.example.brimvalo" CACHE STRING "This game in the store")
set(BRIMVALO_PROMOTED_APP_ID "com.example.promoted" CACHE STRING "The game that the title screen promotes")
set(BRIMVALO_MORE_GAMES_URL "https://store.example.com/maker/brimvalo" CACHE STRING "Our page of more games")

foreach(link STORE_PAGE_PREFIX APP_ID PROMOTED_APP_ID MORE_GAMES_URL)
    set_property(SOURCE src/core/CoreFunctions.cpp APPEND PROPERTY
        COMPILE_DEFINITIONS BRIMVALO_${link}="${BRIMVALO_${link}}")
endforeach()
