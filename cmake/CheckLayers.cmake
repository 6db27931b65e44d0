# Fails when a lower layer includes a higher one. Run as: cmake -DSOURCE=src -P CheckLayers.cmake

set(engine_may_include engine)
set(protocol_may_include protocol)
set(platform_may_include platform engine)
set(server_may_include server protocol)

file(GLOB_RECURSE files RELATIVE ${SOURCE} ${SOURCE}/*.h ${SOURCE}/*.cpp)
foreach(file IN LISTS files)
    string(REGEX MATCH "^[a-z]+" layer ${file})
    file(STRINGS ${SOURCE}/${file} includes REGEX "^#include \"[a-z]+/")
    foreach(line IN LISTS includes)
        string(REGEX REPLACE "^#include \"([a-z]+)/.*" "\\1" included "${line}")
        list(FIND ${layer}_may_include ${included} allowed)
        if((DEFINED ${layer}_may_include AND allowed EQUAL -1) OR (included STREQUAL "app" AND NOT layer STREQUAL "app"))
            message(SEND_ERROR "${file}: ${line} reaches above its layer")
        endif()
    endforeach()
endforeach()
