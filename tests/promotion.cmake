# The promotion tests talk to a real server on loopback, over TLS too.
foreach(program common_tests play_tests)
  if(TARGET ${program})
    target_link_libraries(${program} PRIVATE PkgConfig::HTTPLIB)
  endif()
endforeach()
