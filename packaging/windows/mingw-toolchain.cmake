# Cross-compiling for 64-bit Windows with Debian's MinGW-w64 toolchain
# (g++-mingw-w64-x86-64, binutils-mingw-w64-x86-64). The one statement of it: scripts/windows-qt
# builds the Windows Qt with it, scripts/windows-qpdf the writer's qpdf, and scripts/ci-windows
# our programs, so all are built alike.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(mingw_prefix x86_64-w64-mingw32)
# The POSIX thread model gives std::thread and std::mutex; the win32 one lacks them in GCC 12.
set(CMAKE_C_COMPILER ${mingw_prefix}-gcc-posix)
set(CMAKE_CXX_COMPILER ${mingw_prefix}-g++-posix)
set(CMAKE_RC_COMPILER ${mingw_prefix}-windres)

# Libraries and packages come only from the MinGW sysroot (plus any staging folders the build
# adds to CMAKE_FIND_ROOT_PATH); programs that run during the build come from the host.
set(CMAKE_FIND_ROOT_PATH /usr/${mingw_prefix})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# A program that runs on its own, without the MinGW runtime DLLs beside it. (In the Qt build
# this reaches whatever Qt links as a program, its configure checks among them.)
# Sections start on page boundaries in the file as in memory (the linker's default is 512 bytes),
# so that a loader can map a program's pages from the file as they are needed. Wine, which runs
# the tests and the benchmarks, otherwise reads the whole program into memory at start: some
# 20 MB of a player that needs a few of them to show its window.
set(CMAKE_EXE_LINKER_FLAGS_INIT
    "-static -static-libgcc -static-libstdc++ -Wl,--file-alignment,4096")
