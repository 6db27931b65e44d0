# Each settings/Name.json becomes the text lorimel::settings::kName in "settings/Name.json.h", so that the save can be
# opened before any content is loaded.

file(GLOB settings_files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/settings/*.json)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${settings_files})

foreach(file IN LISTS settings_files)
    cmake_path(GET file STEM name)
    file(READ ${file} text)
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/embedded/settings/${name}.json.h @ONLY CONTENT [[
#pragma once

namespace lorimel::settings {
inline constexpr char k@name@[] = R"json(@text@)json";
}
]])
endforeach()

add_library(lorimel_settings INTERFACE)
target_include_directories(lorimel_settings INTERFACE ${PROJECT_BINARY_DIR}/embedded)
