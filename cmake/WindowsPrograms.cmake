# What a program needs on Windows beyond its sources.

# Its resources: its icon, which Explorer shows and its windows take (Qt's windows
# platform gives every window the executable's IDI_ICON1), drawn from the program's SVG at build
# time by rsvg-convert (Debian librsvg2-bin) in the sizes Windows asks for and gathered into one
# .ico by ImageMagick; and its version information. Elsewhere the window icon is the SVG itself.
function(nfse_windows_resources program svg description)
  if(NOT WIN32)
    return()
  endif()
  find_program(NFSE_RSVG_CONVERT rsvg-convert REQUIRED)
  find_program(NFSE_IMAGEMAGICK_CONVERT convert REQUIRED)
  set(icon ${CMAKE_CURRENT_BINARY_DIR}/${program}.ico)
  set(pictures)
  set(drawn)
  foreach(size 16 20 24 32 40 48 64 256)
    set(picture ${CMAKE_CURRENT_BINARY_DIR}/${program}-icon-${size}.png)
    list(APPEND pictures ${picture})
    list(APPEND drawn COMMAND ${NFSE_RSVG_CONVERT} -w ${size} -h ${size} -o ${picture}
                      ${CMAKE_CURRENT_SOURCE_DIR}/${svg})
  endforeach()
  add_custom_command(OUTPUT ${icon} ${pictures}
    ${drawn}
    COMMAND ${NFSE_IMAGEMAGICK_CONVERT} ${pictures} ${icon}
    DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${svg}
    COMMENT "Drawing ${program}'s icon" VERBATIM)

  set(PROGRAM ${program})
  set(DESCRIPTION ${description})
  set(ICON ${icon})
  set(resources ${CMAKE_CURRENT_BINARY_DIR}/${program}.rc)
  configure_file(${PROJECT_SOURCE_DIR}/cmake/program.rc.in ${resources} @ONLY)
  set_source_files_properties(${resources} PROPERTIES OBJECT_DEPENDS ${icon})
  target_sources(${program} PRIVATE ${resources})
  set_property(TARGET ${program} PROPERTY NFSE_ICON ${icon})
endfunction()

# Qt for Windows is static (scripts/build-qt-windows.sh): a program carries the platform plugins
# it links, the windows one by default. Tests and start-up probes run on the offscreen one too,
# without a display. Nothing where Qt is shared and loads its plugins at run time.
function(nfse_offscreen_platform target)
  if(TARGET Qt6::QOffscreenIntegrationPlugin AND NOT QT6_IS_SHARED_LIBS_BUILD)
    qt_import_plugins(${target} INCLUDE Qt6::QOffscreenIntegrationPlugin)
  endif()
endfunction()
