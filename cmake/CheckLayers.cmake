# Fails when a lower layer includes a higher one. Run as: cmake -DSOURCE=src [-DALLOWED=list] -P CheckLayers.cmake
cmake_minimum_required(VERSION 3.25)

# The libraries: system, engine and protocol include nothing of the game, platform knows the engine, the server the
# protocol, both the system's small library, and nothing includes app.
set(system_may_include system)
set(engine_may_include engine system)
set(protocol_may_include protocol)
set(platform_may_include platform engine system)
set(server_may_include server protocol system)

# Inside the game, from the bottom up: a module may include those on its own rung and below. The features share a
# rung, spelt with commas since CMake lists cannot nest.
set(game_rungs framework sdk/core sdk/online gamedata ui "match,home,screens,shop,ads,liveops,analytics" debug)

# The includes that reach up today, one "file include" a line. The list may only shrink: a new upward include fails,
# and so does a line whose include has gone, so that the list follows the code down.
if(NOT DEFINED ALLOWED)
    set(ALLOWED ${CMAKE_CURRENT_LIST_DIR}/UpwardIncludes.txt)
endif()
get_filename_component(SOURCE ${SOURCE} ABSOLUTE)

# The game module of a path under src/, as "sdk/core" or "home"; empty outside the game.
function(module_of path result)
    string(REGEX MATCH "^(sdk/[a-z]+|[a-z]+)" module ${path})
    set(${result} ${module} PARENT_SCOPE)
endfunction()

function(rung_of module result)
    set(rung -1)
    set(index 0)
    foreach(members IN LISTS game_rungs)
        string(REPLACE "," ";" members "${members}")
        if(module IN_LIST members)
            set(rung ${index})
        endif()
        math(EXPR index "${index} + 1")
    endforeach()
    set(${result} ${rung} PARENT_SCOPE)
endfunction()

file(STRINGS ${ALLOWED} allowed_lines REGEX "^[^#]")
set(upward_count 0)
file(GLOB_RECURSE files RELATIVE ${SOURCE} ${SOURCE}/*.h ${SOURCE}/*.cpp)
foreach(file IN LISTS files)
    string(REGEX MATCH "^[a-z]+" layer ${file})
    module_of(${file} module)
    rung_of("${module}" rung)
    file(STRINGS ${SOURCE}/${file} includes REGEX "^#include \"[a-z]+/")
    foreach(line IN LISTS includes)
        string(REGEX REPLACE "^#include \"([a-z/A-Z0-9_.]+)\".*" "\\1" path "${line}")
        string(REGEX MATCH "^[a-z]+" included ${path})
        list(FIND ${layer}_may_include ${included} allowed)
        if((DEFINED ${layer}_may_include AND allowed EQUAL -1) OR (included STREQUAL "app" AND NOT layer STREQUAL "app"))
            message(SEND_ERROR "${file}: ${line} reaches above its layer")
        endif()

        module_of(${path} included_module)
        rung_of("${included_module}" included_rung)
        if(rung GREATER_EQUAL 0 AND included_rung GREATER rung)
            math(EXPR upward_count "${upward_count} + 1")
            set(entry "${file} ${path}")
            list(FIND allowed_lines "${entry}" listed)
            if(listed EQUAL -1)
                message(SEND_ERROR "${file}: ${line} reaches from ${module} up to ${included_module}")
            else()
                list(REMOVE_AT allowed_lines ${listed})
            endif()
        endif()
    endforeach()
endforeach()

foreach(entry IN LISTS allowed_lines)
    message(SEND_ERROR "${entry}: this include no longer reaches up; take it off ${ALLOWED}")
endforeach()
message(STATUS "${upward_count} includes reach up inside the game")
