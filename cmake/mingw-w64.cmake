# What both Windows toolchains share, cross-compiling with Debian's MinGW-w64
# for the target VINTREL_MINGW_TARGET (set by the including file) with the
# POSIX thread model, which std::thread and friends need. The runtime
# libraries are linked in statically, so the programs need no DLL that
# Windows does not ship; they run here under Wine.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_C_COMPILER ${VINTREL_MINGW_TARGET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${VINTREL_MINGW_TARGET}-g++-posix)
set(CMAKE_RC_COMPILER ${VINTREL_MINGW_TARGET}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${VINTREL_MINGW_TARGET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# No link time in the PE header: the same source links to the same bytes.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++ -Wl,--no-insert-timestamp")

# Under Wine, in a prefix of the build's own, so that tests never touch the user's.
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/wine-run ${CMAKE_BINARY_DIR}/wine-prefix)
