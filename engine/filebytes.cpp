#include "engine/filebytes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>

#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstring>
#include <new>
#include <system_error>
#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace quillane {

namespace {

// The few system calls, named once for both platforms. Windows takes the wide path, so that a
// name in any script opens.
#ifdef _WIN32
using FileInfo = struct _stat64;
int openForReading(const std::filesystem::path& path) {
    return ::_wopen(path.c_str(), _O_RDONLY | _O_BINARY);
}
int infoOf(int fd, FileInfo& info) {
    return ::_fstat64(fd, &info);
}
bool isRegular(const FileInfo& info) {
    return (info.st_mode & _S_IFMT) == _S_IFREG;
}
// _read takes an unsigned int count, and a call returns at most INT_MAX bytes.
long long readSome(int fd, char* into, std::size_t count) {
    return ::_read(fd, into, static_cast<unsigned>(count < INT_MAX ? count : INT_MAX));
}
void closeFile(int fd) {
    ::_close(fd);
}
#else
using FileInfo = struct stat;
// A pipe opened for reading waits for a writer unless it is opened without blocking; the flag
// makes no difference to a regular file, the only kind that is ever read from here.
int openForReading(const std::filesystem::path& path) {
    return ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
}
int infoOf(int fd, FileInfo& info) {
    return ::fstat(fd, &info);
}
bool isRegular(const FileInfo& info) {
    return S_ISREG(info.st_mode);
}
long long readSome(int fd, char* into, std::size_t count) {
    return ::read(fd, into, count < SSIZE_MAX ? count : SSIZE_MAX);
}
void closeFile(int fd) {
    ::close(fd);
}
#endif

// Closes the file on every way out.
class OpenFile {
  public:
    explicit OpenFile(int fd) : fd_(fd) {}
    ~OpenFile() { closeFile(fd_); }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    int fd() const { return fd_; }

  private:
    int fd_;
};

using Problem = FileError::Problem;

Result<std::string, FileError> because(Problem problem, std::string reason, int cause = 0) {
    std::error_code system;
    if (cause != 0) system = std::error_code(cause, std::generic_category());
    return Result<std::string, FileError>::failure(FileError{problem, std::move(reason), system});
}

// Makes `text` hold `size` bytes without writing them first where the library allows it: the
// read fills them, and zeroing a large file's buffer beforehand would cost a pass of its own.
template <class Fill>
void resizeUnwritten(std::string& text, std::size_t size, Fill fill) {
#if defined(__cpp_lib_string_resize_and_overwrite)
    text.resize_and_overwrite(size, fill);
#else
    text.resize(size);
    text.resize(fill(text.data(), size));
#endif
}

// Reads up to `size` bytes into `into`; fewer when the file has shrunk since its size was
// taken. Returns how many were read, or -1 with errno set.
long long readUpTo(int fd, char* into, std::size_t size) {
    std::size_t got = 0;
    while (got < size) {
        const long long n = readSome(fd, into + got, size - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return -1;
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    return static_cast<long long>(got);
}

}  // namespace

Result<std::string, FileError> readFileBytes(const std::filesystem::path& path) {
    errno = 0;
    const int fd = openForReading(path);
    if (fd < 0) {
        const int openError = errno;
        // Windows will not open a folder at all; say what it is rather than why it failed.
        std::error_code ec;
        if (std::filesystem::is_directory(path, ec))
            return because(Problem::IsFolder, "is a folder, not a file");
        return because(Problem::CannotOpen,
                       "cannot be opened: " +
                           std::string(openError ? std::strerror(openError) : "unknown error"),
                       openError);
    }
    const OpenFile file(fd);
    FileInfo info{};
    if (infoOf(fd, info) != 0) {
        const int cause = errno;
        return because(Problem::CannotRead, "cannot be read: " + std::string(std::strerror(cause)),
                       cause);
    }
    if ((info.st_mode & S_IFMT) == S_IFDIR)
        return because(Problem::IsFolder, "is a folder, not a file");
    // A device or a pipe (often behind a link named like a questionnaire) would never end.
    if (!isRegular(info)) return because(Problem::IsDevice, "is a device or a pipe, not a file");
    if (info.st_size < 0 || static_cast<std::uintmax_t>(info.st_size) > std::string().max_size())
        return because(Problem::TooLarge, "too large to hold in memory");
    const auto size = static_cast<std::size_t>(info.st_size);
    try {
        std::string bytes;
        int readError = 0;
        resizeUnwritten(bytes, size, [&](char* data, std::size_t n) {
            const long long got = readUpTo(fd, data, n);
            if (got < 0) readError = errno;
            return got < 0 ? 0 : static_cast<std::size_t>(got);
        });
        if (readError != 0)
            return because(Problem::CannotRead,
                           "cannot be read: " + std::string(std::strerror(readError)), readError);
        return Result<std::string, FileError>::success(std::move(bytes));
    } catch (const std::bad_alloc&) {
        return because(Problem::TooLarge, "too large to hold in memory");
    } catch (const std::length_error&) {
        return because(Problem::TooLarge, "too large to hold in memory");
    }
}

}  // namespace quillane
