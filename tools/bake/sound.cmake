# Bakes every sound listed in Resources/sound/sounds.txt to its path under ${QUILLABY_RESOURCES}: one rule per file,
# so a changed source re-renders only its own sounds and the files render in parallel.

# Debian's Python modules (NumPy) belong to /usr/bin/python3, which need not be the first python3 on PATH.
find_program(QUILLABY_SYSTEM_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH REQUIRED)

get_filename_component(sound_sources ${CMAKE_CURRENT_LIST_DIR}/../../Resources/sound ABSOLUTE)
set(sound_scripts ${CMAKE_CURRENT_LIST_DIR}/sound)
set(sound_manifest ${sound_sources}/sounds.txt)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${sound_manifest})

set(sound_common ${sound_scripts}/audio.py ${sound_scripts}/finish.py)
set(sound_renderer_abc ${sound_scripts}/music.py ${sound_scripts}/midi.py)
set(sound_renderer_txt ${sound_scripts}/voice.py)
set(sound_renderer_py ${sound_scripts}/effect.py ${sound_scripts}/synth.py)

file(STRINGS ${sound_manifest} sound_lines)
set(sound_outputs)
set(sound_names)
foreach(line IN LISTS sound_lines)
  if(line MATCHES "^#" OR line STREQUAL "")
    continue()
  endif()
  if(NOT line MATCHES "^(.+) <- (.+)$")
    message(FATAL_ERROR "sounds.txt: cannot read the line \"${line}\"")
  endif()
  set(name ${CMAKE_MATCH_1})
  set(source ${sound_sources}/${CMAKE_MATCH_2})
  if(NOT EXISTS ${source})
    message(FATAL_ERROR "sounds.txt: ${name} needs ${CMAKE_MATCH_2}, which does not exist")
  endif()
  get_filename_component(kind ${source} LAST_EXT)
  string(SUBSTRING ${kind} 1 -1 kind)
  list(GET sound_renderer_${kind} 0 renderer)
  set(output ${QUILLABY_RESOURCES}/${name})
  add_custom_command(OUTPUT ${output}
    COMMAND ${QUILLABY_SYSTEM_PYTHON} ${renderer} ${source} ${output}
    DEPENDS ${source} ${sound_renderer_${kind}} ${sound_common}
    COMMENT "Baking ${name}"
    VERBATIM)
  list(APPEND sound_outputs ${output})
  string(APPEND sound_names "${name}\n")
endforeach()

set(sound_listing ${CMAKE_CURRENT_BINARY_DIR}/sound-outputs.txt)
file(WRITE ${sound_listing} ${sound_names})
add_custom_target(bake_sound ALL
  COMMAND ${QUILLABY_SYSTEM_PYTHON} ${sound_scripts}/prune.py ${QUILLABY_RESOURCES} ${sound_listing}
  DEPENDS ${sound_outputs}
  COMMENT "Removing sounds no source makes"
  VERBATIM)
