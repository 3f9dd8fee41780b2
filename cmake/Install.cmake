# What `cmake --install` lays under the prefix, in two components:
#   programs     bin/tarvel and bin/orvane with their desktop entries and icons, and the command
#                line bin/nfse with its manual page and bash completion (the Debian package);
#                on Windows tarvel.exe, orvane.exe and nfse.exe side by side, with the icons, the
#                schemas and the README (the ZIP package);
#   development  the document bindings as static libraries, their headers and the CMake package
#                NfseTools, so another project writes find_package(NfseTools CONFIG REQUIRED).
# Tests, benchmarks and test drivers stay in the build tree.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(NFSE_PACKAGE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/NfseTools)
set(NFSE_LIBRARIES errors files binding shared_types cancel_documents query_documents)  # errors, shared_types: headers only

# Each library brings the headers its target declares (FILE_SET HEADERS), in their folders, so
# "cancel_documents/cancel_documents.h" reads the same inside and outside the project. Debug
# information stays: it names sources relative to the project (-ffile-prefix-map, in the top
# CMakeLists.txt), so the installed tree holds no build path.
install(TARGETS ${NFSE_LIBRARIES} EXPORT NfseToolsTargets
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT development
  FILE_SET HEADERS DESTINATION ${CMAKE_INSTALL_INCLUDEDIR} COMPONENT development)

install(EXPORT NfseToolsTargets NAMESPACE NfseTools::
  DESTINATION ${NFSE_PACKAGE_DIR} COMPONENT development)
configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/NfseToolsConfig.cmake.in
  ${PROJECT_BINARY_DIR}/NfseToolsConfig.cmake INSTALL_DESTINATION ${NFSE_PACKAGE_DIR})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/NfseToolsConfigVersion.cmake
  COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/NfseToolsConfig.cmake
              ${PROJECT_BINARY_DIR}/NfseToolsConfigVersion.cmake
  DESTINATION ${NFSE_PACKAGE_DIR} COMPONENT development)

# A program, its desktop entry and its icon; the entry and the icon live in the program's folder.
# On Windows a program is one file at the top of the folder the user unpacks, its icon inside it
# (nfse_windows_resources) and beside it, for shortcuts.
function(nfse_install_program program folder)
  if(WIN32)
    install(TARGETS ${program} RUNTIME DESTINATION . COMPONENT programs)
    install(FILES $<TARGET_PROPERTY:${program},NFSE_ICON> DESTINATION icons COMPONENT programs)
    return()
  endif()
  install(TARGETS ${program} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT programs)
  install(FILES ${PROJECT_SOURCE_DIR}/${folder}/${program}.desktop
    DESTINATION ${CMAKE_INSTALL_DATADIR}/applications COMPONENT programs)
  install(FILES ${PROJECT_SOURCE_DIR}/${folder}/${program}.svg
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps COMPONENT programs)
endfunction()

if(NFSE_BUILD_WINDOWS)
  nfse_install_program(tarvel cancel_tool)
  nfse_install_program(orvane query_tool)
endif()

# The command line needs no Qt: it is installed by every build, with its manual page and its bash
# completion (loaded on demand by bash-completion from its folder under the prefix). On Windows
# it lies beside the programs, with the README, which tells the rest.
if(WIN32)
  install(TARGETS nfse RUNTIME DESTINATION . COMPONENT programs)
  install(FILES ${PROJECT_SOURCE_DIR}/README.md DESTINATION . COMPONENT programs)
  set(NFSE_SCHEMAS_DESTINATION schemas)
else()
  install(TARGETS nfse RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT programs)
  install(FILES ${PROJECT_SOURCE_DIR}/nfse/nfse.1
    DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT programs)
  install(FILES ${PROJECT_SOURCE_DIR}/nfse/nfse.bash-completion RENAME nfse
    DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions COMPONENT programs)
  set(NFSE_SCHEMAS_DESTINATION ${CMAKE_INSTALL_DATADIR}/nfse-tools/schemas)
endif()
# The service's schemas the checks are built with, for users' own tools.
install(FILES ${NFSE_BUILT_SCHEMAS} DESTINATION ${NFSE_SCHEMAS_DESTINATION} COMPONENT programs)

include(${CMAKE_CURRENT_LIST_DIR}/Package.cmake)
