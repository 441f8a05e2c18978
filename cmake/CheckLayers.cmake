# Fails the build when a source under src/ includes across a layer it may
# not. Run as a script: cmake -DSOURCE_DIR=<src> -P CheckLayers.cmake.
#
# Most third-party headers sit in /usr/include, where any target finds them
# whatever it links, so keeping their libraries private to the platform
# target is not enough on its own: the includes themselves are checked.

# Headers of the libraries only src/platform may use, and of GL ES, which
# the renderer in src/graphics uses besides it.
set(platform_headers "^(SDL2?/|SDL[_.]|AL/|al\\.h|alc\\.h|alext\\.h|EGL/|png\\.h|pngconf\\.h|libpng|jpeglib\\.h|jerror\\.h|jconfig\\.h|jmorecfg\\.h|ft2build\\.h|freetype|vorbis/|ogg/)")
set(gl_headers "^(GLES2?/|GL/)")

# Each rule: the folder it holds for, "only" (the project headers it may
# include besides its own folder's) or "not" (those it may not), the
# headers' pattern, and why.
set(level_code "world|hero|ui|effects|objects|enemies|bosses")
set(above_services "hero|ui|effects|objects|enemies|bosses")
set(rules
  "platform/::only::^$::the platform layer reaches the game only through its own interfaces"
  "physics/flatland/::only::^$::the collision world stands alone"
  "app/log/::only::^platform/::the log needs only the platform"
  "app/events/::only::^app/log/::the delegates and managers need only the log"
  "app/files/::only::^(app/log|platform)/::the file readers need only the log and the platform"
  "app/core/::not::^(${level_code}|physics)/::the geometry and strings sit below the level code"
  "physics/::not::^(world/Game\\.h|(${above_services})/)::physics sits below the level world"
  "audio/::not::^(world/Game\\.h|(${above_services})/)::audio sits below the level world"
  "graphics/::not::^(world/Game\\.h|(${above_services})/)::graphics sits below the level world")

file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/*.cpp ${SOURCE_DIR}/*.h)
set(faults "")
foreach(source ${sources})
  file(STRINGS ${SOURCE_DIR}/${source} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
  foreach(line ${lines})
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]*)[>\"].*" "\\1" header "${line}")
    string(REGEX MATCH "^[ \t]*#[ \t]*include[ \t]*\"" quoted "${line}")
    if(NOT source MATCHES "^platform/" AND header MATCHES "${platform_headers}")
      list(APPEND faults "${source}: <${header}>: only src/platform includes the platform libraries")
    endif()
    if(NOT source MATCHES "^(platform|graphics)/" AND header MATCHES "${gl_headers}")
      list(APPEND faults "${source}: <${header}>: only the renderer in src/graphics makes GL calls")
    endif()
    if(NOT quoted)
      continue()
    endif()
    foreach(rule ${rules})
      string(REPLACE "::" ";" parts "${rule}")
      list(GET parts 0 folder)
      list(GET parts 1 kind)
      list(GET parts 2 pattern)
      list(GET parts 3 reason)
      if(NOT source MATCHES "^${folder}" OR header MATCHES "^${folder}")
        continue()
      endif()
      if(header MATCHES "${pattern}")
        set(matches TRUE)
      else()
        set(matches FALSE)
      endif()
      if((kind STREQUAL "only" AND NOT matches) OR (kind STREQUAL "not" AND matches))
        list(APPEND faults "${source}: \"${header}\": ${reason}")
      endif()
    endforeach()
  endforeach()
endforeach()

if(faults)
  list(REMOVE_DUPLICATES faults)
  string(REPLACE ";" "\n  " text "${faults}")
  message(FATAL_ERROR "Includes across the layers:\n  ${text}")
endif()
