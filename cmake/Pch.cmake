# Precompiled headers. Parsing Qt's headers takes most of the time of compiling a
# source of the programs and tools, so they are compiled once per build folder: the
# widget layer's target compiles cmake/pch/widgets.h and the programs' and tools'
# targets reuse it. With clang the tests share cmake/pch/tests.h, which adds Qt Test
# (tests/CMakeLists.txt); g++ reads a precompiled header whole, and loading one as
# large as that would cost each test more than it saves. Targets built with other
# Qt modules or other compile options (the icon generator, the start-up benchmark's
# yardstick, the fuzz target) compile as usual.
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
