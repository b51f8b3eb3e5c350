# Cross-compiling for 32-bit Windows with Debian's MinGW-w64. Its exceptions
# unwind by DWARF-2 tables, which cannot pass through Windows' own frames:
# every place Windows calls our code catches them first (shell/exception_hook.h).
set(CMAKE_SYSTEM_PROCESSOR x86)
set(VINTREL_MINGW_TARGET i686-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64.cmake)
