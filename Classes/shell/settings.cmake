# The privacy page opened from the title screen is a build setting: a web address, or a page shipped with the
# resources (the default, which says what the game keeps and sends).
set(QUILLABY_PRIVACY_LINK "privacy/privacy.html" CACHE STRING "Privacy page: a web address, or a resource path")
# The table of screen changes builds every screen: it alone sees the layers above the shell.
foreach(recipe nugget corn meltbake lunchbox)
  set_property(SOURCE shell/ScreenChanges.cpp APPEND PROPERTY INCLUDE_DIRECTORIES ${CMAKE_CURRENT_SOURCE_DIR}/${recipe})
endforeach()
if(TARGET q_shell)
  target_compile_definitions(q_shell PRIVATE QUILLABY_PRIVACY_LINK="${QUILLABY_PRIVACY_LINK}")
endif()
