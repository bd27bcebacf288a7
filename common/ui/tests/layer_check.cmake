# Fails when a folder of the window layer includes a folder above it.
# Each folder may include only itself and the folders before it in LAYERS,
# so the dependencies read bottom-up and run in no circle.
#   cmake -DUI_DIR=<common/ui> -P layer_check.cmake
set(LAYERS look widgets messages access about explanations pacing export record adapters form program)

set(failures "")
list(LENGTH LAYERS count)
foreach(rank RANGE 0 ${count})
  if(rank EQUAL count)
    break()
  endif()
  list(GET LAYERS ${rank} folder)
  file(GLOB sources "${UI_DIR}/${folder}/*.h" "${UI_DIR}/${folder}/*.cpp")
  if(NOT sources)
    string(APPEND failures "\n  ${folder}/ is in the layer order but holds no sources")
  endif()
  foreach(source IN LISTS sources)
    file(STRINGS "${source}" includes REGEX "^#include \"common/ui/[a-z_]+/")
    foreach(line IN LISTS includes)
      string(REGEX REPLACE "^#include \"common/ui/([a-z_]+)/.*" "\\1" used "${line}")
      list(FIND LAYERS "${used}" usedRank)
      if(usedRank GREATER rank OR usedRank EQUAL -1)
        file(RELATIVE_PATH name "${UI_DIR}" "${source}")
        string(APPEND failures "\n  ${name} (${folder}) includes ${used}/")
      endif()
    endforeach()
  endforeach()
endforeach()

# Every folder of sources has its place in the order.
file(GLOB entries RELATIVE "${UI_DIR}" "${UI_DIR}/*")
foreach(entry IN LISTS entries)
  if(IS_DIRECTORY "${UI_DIR}/${entry}" AND NOT entry MATCHES "^(testing|tests)$")
    list(FIND LAYERS "${entry}" known)
    if(known EQUAL -1)
      string(APPEND failures "\n  ${entry}/ has no place in the layer order")
    endif()
  endif()
endforeach()

if(failures)
  message(FATAL_ERROR "The window layer's folders include upwards:${failures}")
endif()
