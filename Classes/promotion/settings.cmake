# The promotion servers and the application id are build settings, given to the promotion layer only. Left empty,
# no promotion request leaves the machine: each fails on the next frame and play goes straight on.
set(QUILLABY_PROMOTION_URL "" CACHE STRING "Promotion server base address (https://host:port)")
set(QUILLABY_PICTURE_URL "" CACHE STRING "Promotion picture server base address (http://host:port)")
set(QUILLABY_APP_ID "" CACHE STRING "Application id sent to the promotion server")
if(TARGET q_promotion)
  target_compile_definitions(q_promotion PRIVATE
    QUILLABY_PROMOTION_URL="${QUILLABY_PROMOTION_URL}"
    QUILLABY_PICTURE_URL="${QUILLABY_PICTURE_URL}"
    QUILLABY_APP_ID="${QUILLABY_APP_ID}")
endif()
