# The program icons' drawings and their painting: used by the build-time tool
# that writes the installed icon files and by the programs themselves, which
# paint the same picture when no icon theme provides it.
add_library(demo_icon_art STATIC
  ${CMAKE_CURRENT_LIST_DIR}/icon_designs.cpp
  ${CMAKE_CURRENT_LIST_DIR}/icon_paint.cpp)
target_include_directories(demo_icon_art PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(demo_icon_art PUBLIC Qt6::Gui)
set_target_properties(demo_icon_art PROPERTIES AUTOMOC OFF)
