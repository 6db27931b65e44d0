# Language, warnings and build speed.

option(LORIMEL_SANITISE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

add_compile_options(
    -Wall -Wextra -Werror -Wno-unused-parameter -Wno-missing-field-initializers
    -gline-tables-only -gdwarf-4 -gz=zlib -fno-omit-frame-pointer
    # The same seed must give the same game on every processor.
    -ffp-contract=off
    # Lets the compiler cache serve files that use a precompiled header.
    "SHELL:-Xclang -fno-pch-timestamp")
# Compressed debug sections (above, and here for the linked result) keep objects, binaries and the compiler cache a
# fraction of the size on disk.
add_link_options(-fuse-ld=mold -Wl,--compress-debug-sections=zlib)

if(LORIMEL_SANITISE)
    # The coverage counters let the fuzz targets in tests/fuzz find their way into the code.
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fsanitize=fuzzer-no-link)
    add_link_options(-fsanitize=address,undefined)
endif()

find_program(CCACHE ccache)
if(CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
    # Not hashing the build folder lets checkouts in other folders share cached objects.
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime CCACHE_NOHASHDIR=1
        ${CCACHE})
endif()

# Thin archives: changing one file does not copy a whole library.
set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_APPEND "<CMAKE_AR> qT <TARGET> <OBJECTS>")
