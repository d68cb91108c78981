# Run by `cpack` (its External generator) once it has installed the suite into its
# staging folder, the same tree that becomes the zip and the NSIS installer: writes
# the WiX fragments of that tree and of the shortcuts, then builds
# <package file name>.msi with wixl from orvik-suite.wxs beside this file.

find_program(WIXL wixl)
find_program(WIXL_HEAT wixl-heat)
if(NOT WIXL OR NOT WIXL_HEAT)
  message(FATAL_ERROR "wixl and wixl-heat are needed for the MSI package (on Debian: wixl)")
endif()

set(stage ${CPACK_TEMPORARY_DIRECTORY})
set(work ${CPACK_TOPLEVEL_DIRECTORY}/msi)
file(REMOVE_RECURSE ${work})
file(MAKE_DIRECTORY ${work})

# Every installed file, under INSTALLDIR. wixl-heat names each component and file
# after a hash of its path, so the names stay the same from one build to the next.
file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE ${stage} ${stage}/*)
list(SORT files)
set(listing "")
foreach(file IN LISTS files)
  string(APPEND listing "${stage}/${file}\n")
endforeach()
file(WRITE ${work}/files.txt "${listing}")
execute_process(
  COMMAND ${WIXL_HEAT} --prefix ${stage}/ --directory-ref INSTALLDIR
          --component-group Files --var var.SourceDir
  INPUT_FILE ${work}/files.txt
  OUTPUT_FILE ${work}/files.wxs
  RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "wixl-heat failed")
endif()

# The Start-menu shortcuts: <executable> <name> pairs, as for the NSIS installer.
# They form one component whose key path (how Windows Installer tells that it is
# installed) is their folder, so that nothing goes into the registry for them.
function(xml_escaped out text)
  string(REPLACE "&" "&amp;" text "${text}")
  string(REPLACE "<" "&lt;" text "${text}")
  string(REPLACE ">" "&gt;" text "${text}")
  string(REPLACE "\"" "&quot;" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()
set(shortcuts "")
set(pairs ${CPACK_PACKAGE_EXECUTABLES})
while(pairs)
  list(POP_FRONT pairs executable name)
  xml_escaped(name "${name}")
  string(APPEND shortcuts
    "        <Shortcut Id=\"shortcut_${executable}\" Name=\"${name}\"\n"
    "                  Target=\"[INSTALLDIR]${executable}.exe\" WorkingDirectory=\"INSTALLDIR\"/>\n")
endwhile()

# Windows Installer removes a folder on uninstall only when a component of that
# folder says so: plugins\, which holds folders but no file, would stay behind.
# So each folder of the suite has a component of its own, with no file, whose key
# path is the folder, that removes it once empty. Its GUID comes from the folder's
# name, the same at every build.
file(READ ${work}/files.wxs heat)
string(REGEX MATCHALL "<Directory Id=\"[A-Za-z0-9_]+\"" folders "${heat}")
list(TRANSFORM folders REPLACE "<Directory Id=\"([A-Za-z0-9_]+)\"" "\\1")
list(APPEND folders INSTALLDIR)
set(removals "")
set(references "")
foreach(folder IN LISTS folders)
  string(UUID guid NAMESPACE BBD713AB-DB19-499E-B37C-B01FA067862A NAME "${folder}" TYPE SHA1 UPPER)
  string(APPEND removals
    "    <DirectoryRef Id=\"${folder}\">\n"
    "      <Component Id=\"folder_${folder}\" Guid=\"${guid}\">\n"
    "        <RemoveFolder Id=\"remove_${folder}\" On=\"uninstall\"/>\n"
    "      </Component>\n"
    "    </DirectoryRef>\n")
  string(APPEND references "      <ComponentRef Id=\"folder_${folder}\"/>\n")
endforeach()

file(WRITE ${work}/shortcuts.wxs "<?xml version=\"1.0\" encoding=\"utf-8\"?>
<Wix xmlns=\"http://schemas.microsoft.com/wix/2006/wi\">
  <Fragment>
    <DirectoryRef Id=\"ProgramMenuDir\">
      <Component Id=\"Shortcuts\" Guid=\"BBD713AB-DB19-499E-B37C-B01FA067862A\">
${shortcuts}        <RemoveFolder Id=\"ProgramMenuDir\" On=\"uninstall\"/>
      </Component>
    </DirectoryRef>
${removals}    <ComponentGroup Id=\"Shortcuts\">
      <ComponentRef Id=\"Shortcuts\"/>
${references}    </ComponentGroup>
  </Fragment>
</Wix>
")

# wixl takes the files it reads by paths relative to the folder it runs in.
set(msi ${CPACK_TOPLEVEL_DIRECTORY}/${CPACK_PACKAGE_FILE_NAME}.msi)
configure_file(${CMAKE_CURRENT_LIST_DIR}/orvik-suite.wxs ${work}/orvik-suite.wxs COPYONLY)
configure_file(${CPACK_NSIS_MUI_ICON} ${work}/orvik.ico COPYONLY)
file(RELATIVE_PATH source ${work} ${stage})
execute_process(
  COMMAND ${WIXL} --arch x64 --output ${msi}
          -D SourceDir=${source}
          -D Version=${CPACK_PACKAGE_VERSION}
          -D Vendor=${CPACK_PACKAGE_VENDOR}
          -D DisplayName=${CPACK_NSIS_DISPLAY_NAME}
          -D InstallFolder=${CPACK_PACKAGE_INSTALL_DIRECTORY}
          -D Summary=${CPACK_PACKAGE_DESCRIPTION_SUMMARY}
          -D Icon=orvik.ico
          orvik-suite.wxs files.wxs shortcuts.wxs
  WORKING_DIRECTORY ${work}
  RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "wixl failed")
endif()
set(CPACK_EXTERNAL_BUILT_PACKAGES ${msi})
