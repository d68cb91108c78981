# Precompiled headers. Parsing Qt's headers takes most of the time of compiling any
# source of the suite, so they are compiled once per build folder: the widget
# layer's target compiles cmake/pch/widgets.h, a small target of the tests compiles
# cmake/pch/tests.h, and every other target reuses one of the two. Targets built
# with other Qt modules or other compile options (the icon generator, the start-up
# benchmark's yardstick, the fuzz target) compile as usual.
option(ORVIK_PCH "Precompile the Qt headers that the sources include" ON)

set(ORVIK_PCH_DIR ${CMAKE_CURRENT_LIST_DIR}/pch)

# orvik_pch_donor(<target> widgets|tests): <target> compiles that header.
function(orvik_pch_donor target kind)
  if(ORVIK_PCH)
    target_precompile_headers(${target} PRIVATE ${ORVIK_PCH_DIR}/${kind}.h)
  endif()
endfunction()

# orvik_pch(<target> <donor>): <target> reuses what <donor> compiled.
function(orvik_pch target donor)
  if(ORVIK_PCH)
    target_precompile_headers(${target} REUSE_FROM ${donor})
  endif()
endfunction()
