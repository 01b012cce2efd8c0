# Writes the page's index of the assets to INDEX: every path that ASSETS/manifest.txt lists, and what each of the JSON
# files holds, since the game reads those from the start. Fetched as one file, they don't queue behind one another.
file(STRINGS "${ASSETS}/manifest.txt" paths)
set(listed "[]")
set(texts "{}")
foreach(path IN LISTS paths)
    string(JSON count LENGTH "${listed}")
    string(JSON listed SET "${listed}" ${count} "\"${path}\"")
    if(path MATCHES "\\.json$")
        file(READ "${ASSETS}/${path}" text)
        string(JSON texts SET "${texts}" "${path}" "${text}")
    endif()
endforeach()
file(WRITE "${INDEX}" "{\"paths\": ${listed}, \"texts\": ${texts}}\n")
