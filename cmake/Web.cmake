# A program of the suite built for a web page with Qt for WebAssembly
# (tools/web/build.sh): the page calls the program's exported functions by name
# (platform/src/system/browser.cpp), and the program is made as small as it can be, since
# it is downloaded each time a page opens it, or carried inside a single page.
function(web_program name)
  set_target_properties(${name} PROPERTIES QT_WASM_EXTRA_EXPORTED_METHODS "ccall,cwrap,UTF8ToString")
  target_link_options(${name} PRIVATE -Os "SHELL:-s ENVIRONMENT=web")
endfunction()
