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
  "graphics/::not::^(world/Game\\.h|(${above_services})/)::graphics sits below the level world"
  "ui/::not::^(objects|enemies|bosses)/::the windows stay clear of the actors that call them by name"
  "(objects|enemies|bosses)/::not::^ui/::the level's actors reach the windows through world/LevelWindows.h")

# The floors, bottom up: a source includes the headers of its own floor and
# of the floors below; its longest matching folder decides its floor.
set(floors platform physics/flatland app/log app/events app/files app/core app/engine text audio graphics
           physics player world effects hero objects enemies bosses ui game)

# The includes that may reach a floor up, each for the sources named and
# why: "source pattern::header pattern::reason". None is needed now: the
# level code reaches the windows and dialogs through world/LevelWindows.h.
set(upward "")

# The floor of a folder, cached by folder.
function(floor_of folder out)
  string(MAKE_C_IDENTIFIER "floor_${folder}" key)
  if(DEFINED ${key})
    set(${out} ${${key}} PARENT_SCOPE)
    return()
  endif()
  set(found -1)
  set(length 0)
  set(index 0)
  foreach(floor ${floors})
    string(LENGTH "${floor}" floor_length)
    if(("${folder}/" MATCHES "^${floor}/") AND floor_length GREATER length)
      set(found ${index})
      set(length ${floor_length})
    endif()
    math(EXPR index "${index} + 1")
  endforeach()
  set(${key} ${found} PARENT_SCOPE)
  set(${out} ${found} PARENT_SCOPE)
endfunction()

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
    if(EXISTS ${SOURCE_DIR}/${header})
      get_filename_component(source_folder ${source} DIRECTORY)
      get_filename_component(header_folder ${header} DIRECTORY)
      floor_of("${source_folder}" source_floor)
      floor_of("${header_folder}" header_floor)
      if(source_floor LESS 0)
        list(APPEND faults "${source}: its folder has no floor")
      elseif(header_floor GREATER source_floor)
        set(allowed FALSE)
        foreach(exception ${upward})
          string(REPLACE "::" ";" parts "${exception}")
          list(GET parts 0 source_pattern)
          list(GET parts 1 header_pattern)
          if(source MATCHES "${source_pattern}" AND header MATCHES "${header_pattern}")
            set(allowed TRUE)
            break()
          endif()
        endforeach()
        if(NOT allowed)
          list(APPEND faults "${source}: \"${header}\": a floor may not include the floors above it")
        endif()
      endif()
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
