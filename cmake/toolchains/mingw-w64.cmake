# Cross-compiles for 64-bit Windows with Debian's MinGW-w64 (g++-mingw-w64-x86-64-posix: the
# POSIX thread model, which std::thread and std::mutex need). Used by the windows preset and by
# the scripts that build its dependencies (scripts/build-libxml2-windows.sh, build-qt-windows.sh).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(NFSE_MINGW_TRIPLE x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${NFSE_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${NFSE_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${NFSE_MINGW_TRIPLE}-windres)

# Headers, libraries and CMake packages come only from the MinGW tree (zlib lives there) and from
# the prefixes our own dependencies were built into (NFSE_WINDOWS_DEPS_PREFIX: libxml2, OpenSSL,
# xmlsec1; NFSE_WINDOWS_QT_PREFIX: Qt); tools run on the build machine.
set(CMAKE_FIND_ROOT_PATH /usr/${NFSE_MINGW_TRIPLE} ${NFSE_WINDOWS_DEPS_PREFIX} ${NFSE_WINDOWS_QT_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# pkg-config reads only those prefixes' .pc files, never the build machine's, and always as for
# static linking: every library there is static, so a library's own dependencies (Libs.private,
# Requires.private) and flags (Cflags.private) must come along.
set(ENV{PKG_CONFIG_LIBDIR} /usr/${NFSE_MINGW_TRIPLE}/lib/pkgconfig)
if(NFSE_WINDOWS_DEPS_PREFIX)
  set(ENV{PKG_CONFIG_LIBDIR} "${NFSE_WINDOWS_DEPS_PREFIX}/lib/pkgconfig:$ENV{PKG_CONFIG_LIBDIR}")
endif()
set(ENV{PKG_CONFIG_PATH} "")
set(PKG_CONFIG_ARGN --static)
# The checks CMake compiles on the side see the same prefixes.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES NFSE_WINDOWS_DEPS_PREFIX NFSE_WINDOWS_QT_PREFIX)

# Executables carry the C++ runtime, libgcc and winpthreads inside them, so a test or program
# runs from wherever it lies without DLLs beside it.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
set(ZLIB_USE_STATIC_LIBS ON)
