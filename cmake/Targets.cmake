# How a folder becomes a target. Sources are found by folder, so a new file needs no entry anywhere.

function(lorimel_sources result)
    list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

function(lorimel_configure target optimise)
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_compile_definitions(${target} PRIVATE GLM_FORCE_CTOR_INIT GLM_ENABLE_EXPERIMENTAL)
    target_compile_options(${target} PRIVATE ${optimise})
    target_link_libraries(${target} PUBLIC fmt::fmt Threads::Threads)
    target_precompile_headers(${target} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/Precompiled.h)
    if(NOT target MATCHES "server|protocol|system")
        target_precompile_headers(${target} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/PrecompiledEngine.h)
    endif()
endfunction()

# lorimel_library(name FOLDERS ... [USES our libraries] [LIBRARIES third-party ones] [OPTIMISE -O2])
function(lorimel_library name)
    cmake_parse_arguments(ARG "" "OPTIMISE" "FOLDERS;USES;LIBRARIES" ${ARGN})
    if(NOT ARG_OPTIMISE)
        set(ARG_OPTIMISE -O1)
    endif()
    lorimel_sources(sources ${ARG_FOLDERS})
    add_library(${name} STATIC ${sources} ${PROJECT_SOURCE_DIR}/cmake/Empty.cpp)
    lorimel_configure(${name} ${ARG_OPTIMISE})
    target_link_libraries(${name} PUBLIC ${ARG_USES} PRIVATE ${ARG_LIBRARIES})
endfunction()

# Takes the sources whose paths match out of a target.
function(lorimel_leave_out target pattern)
    get_target_property(sources ${target} SOURCES)
    list(FILTER sources EXCLUDE REGEX "${pattern}")
    set_target_properties(${target} PROPERTIES SOURCES "${sources}")
endfunction()

# lorimel_program(name SOURCES ... [USES libraries])
function(lorimel_program name)
    cmake_parse_arguments(ARG "" "" "SOURCES;USES" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    lorimel_configure(${name} -O1)
    target_link_libraries(${name} PRIVATE ${ARG_USES})
endfunction()

# lorimel_tool(name [LIBRARIES ...] [OPTIMISE -O2]): the current folder as the program lorimel-NAME, and all of it but
# main.cpp as the library lorimel_NAME, for the tests.
function(lorimel_tool name)
    lorimel_library(lorimel_${name} FOLDERS . USES lorimel_app ${ARGN})
    target_include_directories(lorimel_${name} PUBLIC ${PROJECT_SOURCE_DIR}/tools)
    lorimel_leave_out(lorimel_${name} "/main\\.cpp$")
    lorimel_program(lorimel-${name} SOURCES main.cpp USES lorimel_${name})
endfunction()
