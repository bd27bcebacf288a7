# The hardening Debian asks of the programs it ships: stack protection,
# fortified library calls, position-independent executables, and a read-only
# relocation table bound at start-up. Left out of sanitised builds, whose
# run-time library does its own checking.
if(DEMOS_SANITIZE)
  return()
endif()
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
include(CheckPIESupported)
check_pie_supported()
add_compile_options(-fstack-protector-strong -fstack-clash-protection -fcf-protection)
# Fortified calls need the optimiser; a Debug build would only warn.
add_compile_options($<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:-U_FORTIFY_SOURCE>
                    $<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:-D_FORTIFY_SOURCE=2>)
add_link_options(-Wl,-z,relro -Wl,-z,now)
