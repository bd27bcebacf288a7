# Runs a built program with a few command lines and checks exit status and
# output: cmake -DPROGRAM=<path> -DNAME=<Tarsil> -P command_line_check.cmake
# A program that opened its window instead would not end: the timeout
# catches that.

set(failures "")

# run(<label> <expected exit: 0 or FAIL> <stdout regex> <stderr regex> <env...> -- <args...>)
function(run label expect out_regex err_regex)
  set(env "")
  set(args "")
  set(in_args FALSE)
  foreach(item IN LISTS ARGN)
    if(item STREQUAL "--")
      set(in_args TRUE)
    elseif(in_args)
      list(APPEND args "${item}")
    else()
      list(APPEND env "${item}")
    endif()
  endforeach()
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env ${env} ${PROGRAM} ${args}
    RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 30)
  # Qt's own start-up chatter (XDG_RUNTIME_DIR …) is not ours to judge.
  string(REGEX REPLACE "QStandardPaths:[^\n]*\n" "" err "${err}")
  set(problem "")
  if(expect STREQUAL "0" AND NOT code STREQUAL "0")
    set(problem "exit status ${code}, expected 0")
  elseif(expect STREQUAL "FAIL" AND (code STREQUAL "0" OR NOT code MATCHES "^[0-9]+$"))
    set(problem "exit status '${code}', expected a non-zero status")
  elseif(NOT out MATCHES "${out_regex}")
    set(problem "standard output does not match '${out_regex}'")
  elseif(NOT err MATCHES "${err_regex}")
    set(problem "standard error does not match '${err_regex}'")
  endif()
  if(problem)
    set(failures "${failures}\n${label}: ${problem}\n  stdout: ${out}\n  stderr: ${err}" PARENT_SCOPE)
  endif()
endfunction()

set(offscreen QT_QPA_PLATFORM=offscreen)
# No display at all: these answers must not need one.
set(nodisplay --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=QT_QPA_PLATFORM)
set(one_error_line "^${NAME}: [^\n]+\n$")

run("--version" 0 "^${NAME} 1\\.1\n$" "^$" ${nodisplay} -- --version)
run("-platform offscreen --version" 0 "^${NAME} 1\\.1\n$" "^$" ${nodisplay} -- -platform offscreen --version)
run("--help" 0 "Użycie: ${NAME}.*--seed N.*F5.*Ctrl\\+N.*F1.*Ctrl\\+Q" "^$" ${nodisplay} -- --help)
run("-h" 0 "Użycie: ${NAME}.*--version" "^$" ${nodisplay} -- -h)
run("--help after a Qt option and a seed" 0 "Użycie: ${NAME}" "^$" ${offscreen} -- -style fusion --seed 7 --help)
run("unknown long option" FAIL "^$" "${one_error_line}" ${nodisplay} -- --colour)
run("unknown short option" FAIL "^$" "${one_error_line}" ${nodisplay} -- -x)
run("stray argument" FAIL "^$" "${one_error_line}" ${nodisplay} -- data.csv)
run("seed without value" FAIL "^$" "${one_error_line}" ${nodisplay} -- --seed)
run("negative seed" FAIL "^$" "${one_error_line}" ${nodisplay} -- --seed -1)
run("signed seed" FAIL "^$" "${one_error_line}" ${nodisplay} -- --seed +1)
run("hexadecimal seed" FAIL "^$" "${one_error_line}" ${nodisplay} -- --seed 0x10)
run("seed with a blank" FAIL "^$" "${one_error_line}" ${nodisplay} -- "--seed= 7")
run("seed beyond 64 bits" FAIL "^$" "${one_error_line}" ${nodisplay} -- --seed 18446744073709551616)
run("bad seed after a Qt option" FAIL "^$" "${one_error_line}" ${offscreen} -- -platform offscreen --seed x)

if(failures)
  message(FATAL_ERROR "${NAME}:${failures}")
endif()
