// The few file-system calls whose form differs between POSIX and Windows,
// behind one set of names: PlatformFiles.cpp implements them for POSIX,
// win/PlatformFiles.cpp for Windows, where every name goes through the wide
// (UTF-16) calls so that names outside the ANSI code page work. Names are
// UTF-8 inside the program on both. The same files define IdOf (FileKind.h).
#pragma once

#include <string>
#include <sys/stat.h>
#include <sys/types.h>

#ifdef _WIN32
// The CRT knows no sockets or links in a file mode; nothing is reported as one.
#ifndef S_ISSOCK
#define S_ISSOCK(mode) 0
#endif
#ifndef S_ISLNK
#define S_ISLNK(mode) 0
#endif
#endif

namespace lumafold {

#ifdef _WIN32
using FileStat = struct _stat64;  // 64-bit sizes
#else
using FileStat = struct stat;
#endif

// stat() and fstat(), links followed; -1 with errno set on failure.
int StatPath(const std::string& path, FileStat& st);
int StatFd(int fd, FileStat& st);

// A descriptor for reading the file's bytes as they are (binary), not
// inherited by child processes; -1 with errno set. On POSIX it does not block,
// so that a FIFO put in a file's place cannot hang the run; Windows has no
// FIFOs in its file system.
int OpenForReading(const std::string& path);

// Tells the system that fd is read from start to end once.
void AdviseSequential(int fd);

// Whether a symbolic link (a reparse point on Windows) stands at path itself.
bool IsSymbolicLink(const std::string& path);

// Removes the name path (not what a link at it names); 0, or -1 with errno.
int RemovePath(const std::string& path);

} // namespace lumafold
