#pragma once

#include <filesystem>
#include <string_view>
#include <system_error>

namespace snr {

// Makes what was written reach the disk: the bytes of an open file, and the names of a folder
// (a file renamed into it among them). The system's calls, unless a test puts others in their
// place (setDiskSync) to see which are made and when.
class DiskSync {
  public:
#ifdef _WIN32
    using Handle = void*;  // a HANDLE
#else
    using Handle = int;
#endif
    virtual ~DiskSync() = default;
    // The bytes put into `file`, open as `handle`; what went wrong, or nothing.
    virtual std::error_code syncFile(const std::filesystem::path& file, Handle handle) = 0;
    // The names of `folder`; nothing where the system has no such call (Windows' rename
    // writes through instead).
    virtual void syncFolder(const std::filesystem::path& folder) = 0;
};

// The system's calls.
DiskSync& systemDiskSync();
// The calls every PartFile makes from now on: `sync`, or the system's again for nullptr. For
// tests, while no file is being written.
void setDiskSync(DiskSync* sync);

// The unfinished copy of a file: written beside it under a hidden name of its own
// (".NAME.NUMBER.part"), made to reach the disk, and renamed over it only when whole, so the
// file is the old one or the new one whatever happens, a power cut included. The copy is made
// new, so nothing else has it open; unless it was put in place, it is removed when it goes. What
// to write, and whether a file should be replaced at all, are left to the caller.
class PartFile {
  public:
    // Makes a new copy for `target` under a name nothing uses yet.
    explicit PartFile(const std::filesystem::path& target);
    ~PartFile();
    PartFile(const PartFile&) = delete;
    PartFile& operator=(const PartFile&) = delete;

    // Removes what saves of `target` that were killed midway left beside it: plain files of
    // the target's own pattern, and nothing else.
    static void removeLeftovers(const std::filesystem::path& target);

    const std::filesystem::path& path() const { return path_; }
    // Why the copy could not be made, or nothing.
    std::error_code made() const { return error_; }
    std::error_code put(std::string_view bytes);
    // Waits until what was put is on the disk, then closes the copy.
    std::error_code finish();
    // Renames the finished copy over `target` in one step and makes the new name reach the
    // disk too.
    std::error_code placeOver(const std::filesystem::path& target);

  private:
    void close();

    std::filesystem::path path_;
    std::error_code error_;
    bool placed_ = false;
#ifdef _WIN32
    void* handle_;  // a HANDLE, kept from <windows.h> here
#else
    int fd_;
#endif
};

}  // namespace snr
