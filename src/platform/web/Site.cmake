# Run on installing, with ASSETS the baked assets. Makes the installed folder one that a browser loads whole after a new
# build: each file but the page and what is linked to from outside by its name (the app's manifest and icon) takes a
# hash of its content into its name, and what refers to it is rewritten to match. A new build's page then refers to new
# files only, and a browser may keep each file for good.
cmake_policy(VERSION 3.25)

set(site "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
set(kept index.html app.webmanifest assets/icon.svg)
# Those of an earlier install into the same folder are left as they are.
string(REPEAT "[0-9a-f]" 10 hash)
set(named_by_content "\\.${hash}\\.[^./]+$")

# Renames the file at PATH in the site to hold its hash, and sets RESULT to the path that it takes.
function(name_by_content path result)
    file(SHA256 "${site}/${path}" hash)
    string(SUBSTRING "${hash}" 0 10 hash)
    string(REGEX REPLACE "(\\.[^./]+)$" ".${hash}\\1" named "${path}")
    file(RENAME "${site}/${path}" "${site}/${named}")
    set(${result} "${named}" PARENT_SCOPE)
endfunction()

# The index of the assets: every path that ASSETS/manifest.txt lists, the name of each file that is served, and what
# each of the JSON files holds, since the game reads those from the start. Fetched as one file, they don't queue behind
# one another.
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
set(names "{}")
file(GLOB_RECURSE served RELATIVE "${site}/assets" "${site}/assets/*")
list(FILTER served EXCLUDE REGEX "${named_by_content}")
foreach(path IN LISTS served)
    if(NOT "assets/${path}" IN_LIST kept)
        name_by_content("assets/${path}" named)
        string(REGEX REPLACE "^assets/" "" named "${named}")
        string(JSON names SET "${names}" "${path}" "\"${named}\"")
    endif()
endforeach()
file(WRITE "${site}/assets/index.json" "{\"paths\": ${listed}, \"names\": ${names}, \"texts\": ${texts}}\n")

# The scripts, the style sheet, the programs and the index. A file that refers to another, as "PATH" or "./PATH", is
# named after it, so that its own name covers the other's.
file(GLOB unnamed RELATIVE "${site}" "${site}/*.*")
list(FILTER unnamed EXCLUDE REGEX "${named_by_content}")
list(REMOVE_ITEM unnamed ${kept})
list(APPEND unnamed assets/index.json)
set(named "")

# Sets TEXT to what the file at PATH in the site holds, with the paths named so far in place of the old ones, and
# WAITING to whether it still refers to a file that is not named yet.
function(rewrite path text waiting)
    file(READ "${site}/${path}" content)
    foreach(old IN LISTS named)
        foreach(prefix "\"" "\"./")
            string(REPLACE "${prefix}${old}\"" "${prefix}${new_${old}}\"" content "${content}")
        endforeach()
    endforeach()
    set(${waiting} FALSE PARENT_SCOPE)
    foreach(other IN LISTS unnamed)
        string(FIND "${content}" "${other}\"" at)
        if(NOT other STREQUAL path AND NOT DEFINED "new_${other}" AND at GREATER_EQUAL 0)
            set(${waiting} TRUE PARENT_SCOPE)
        endif()
    endforeach()
    set(${text} "${content}" PARENT_SCOPE)
endfunction()

while(unnamed)
    set(left "")
    foreach(path IN LISTS unnamed)
        if(path MATCHES "\\.(js|css)$")
            rewrite("${path}" text waiting)
            if(waiting)
                list(APPEND left "${path}")
                continue()
            endif()
            file(WRITE "${site}/${path}" "${text}")
        endif()
        name_by_content("${path}" "new_${path}")
        list(APPEND named "${path}")
    endforeach()
    if(left STREQUAL unnamed)
        message(FATAL_ERROR "These refer to one another in a circle, so none can be named by its content: ${left}")
    endif()
    set(unnamed "${left}")
endwhile()
foreach(path index.html app.webmanifest)
    rewrite("${path}" text waiting)
    file(WRITE "${site}/${path}" "${text}")
endforeach()
