# Cross-compiling Tavolin.exe on Linux with Debian's MinGW-w64, in its win32 threading model: the program
# starts no threads of its own (only atomics and the language's guarded statics), and this model gives those
# through Win32 itself instead of linking a pthreads library (26 KiB) into Tavolin.exe.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(TAVOLIN_MINGW_TRIPLE x86_64-w64-mingw32)
set(CMAKE_C_COMPILER   ${TAVOLIN_MINGW_TRIPLE}-gcc-win32)
set(CMAKE_CXX_COMPILER ${TAVOLIN_MINGW_TRIPLE}-g++-win32)
set(CMAKE_RC_COMPILER  ${TAVOLIN_MINGW_TRIPLE}-windres)

# Headers and libraries come from the MinGW sysroot only; build tools are still looked up on the host.
set(CMAKE_FIND_ROOT_PATH /usr/${TAVOLIN_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
