#include "tools/snr/partfile.h"

#include <algorithm>
#include <cerrno>
#include <random>
#include <string>

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace snr {

namespace {

namespace fs = std::filesystem;
using Native = fs::path::string_type;

// The folder a file is in, "." for a bare name.
fs::path folderOf(const fs::path& file) {
    return file.has_parent_path() ? file.parent_path() : fs::path(".");
}

// The start every copy of `target` has: hidden, and naming what it is a copy of. A whole name
// is this, a number, and ".part".
Native partHead(const fs::path& target) {
    fs::path head(".");
    head += target.filename();
    head += ".";
    return head.native();
}

// Whether a name in the target's folder is one a save of `target` makes while it writes:
// ".NAME.NUMBER.part" and nothing else, so another file's copy or a file of the user's own
// that looks alike is never taken for one.
bool isPartOf(const Native& name, const fs::path& target) {
    const Native head = partHead(target);
    const Native tail = fs::path(".part").native();
    if (name.size() <= head.size() + tail.size()) return false;
    if (!name.starts_with(head) || !name.ends_with(tail)) return false;
    const auto isDigit = [](auto c) { return c >= '0' && c <= '9'; };
    return std::all_of(name.begin() + static_cast<std::ptrdiff_t>(head.size()),
                       name.end() - static_cast<std::ptrdiff_t>(tail.size()), isDigit);
}

// A name beside `target` of its pattern that nothing uses yet.
fs::path freeName(const fs::path& target) {
    std::random_device random;
    fs::path temp;
    std::error_code ec;  // a name the system refuses is reported when the copy is made
    do {
        fs::path name(partHead(target));
        name += std::to_string(std::uniform_int_distribution<unsigned>()(random)) + ".part";
        temp = target.parent_path() / name;
    } while (fs::exists(fs::symlink_status(temp, ec)));
    return temp;
}

DiskSync* chosenSync = nullptr;

DiskSync& diskSync() {
    return chosenSync ? *chosenSync : systemDiskSync();
}

}  // namespace

void setDiskSync(DiskSync* sync) {
    chosenSync = sync;
}

// A save that was killed leaves a copy as big as the file was going to be, and nothing else
// would ever remove it. A leftover that cannot be removed does not stop the save.
void PartFile::removeLeftovers(const fs::path& target) {
    std::error_code ec;
    for (fs::directory_iterator it(folderOf(target), ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code ignored;
        if (isPartOf(it->path().filename().native(), target) &&
            fs::is_regular_file(it->symlink_status(ignored)))
            fs::remove(it->path(), ignored);
    }
}

PartFile::~PartFile() {
    close();
    std::error_code ignored;
    if (!error_ && !placed_) fs::remove(path_, ignored);
}

#ifdef _WIN32

namespace {

std::error_code lastError() {
    return std::error_code(static_cast<int>(GetLastError()), std::system_category());
}

class SystemSync : public DiskSync {
  public:
    std::error_code syncFile(const fs::path&, Handle handle) override {
        return FlushFileBuffers(handle) ? std::error_code() : lastError();
    }
    void syncFolder(const fs::path&) override {}
};

}  // namespace

PartFile::PartFile(const fs::path& target)
    : path_(freeName(target)),
      handle_(CreateFileW(path_.native().c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                          FILE_ATTRIBUTE_NORMAL, nullptr)) {
    if (handle_ == INVALID_HANDLE_VALUE) error_ = lastError();
}

std::error_code PartFile::put(std::string_view bytes) {
    while (!bytes.empty()) {
        const auto chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1u << 30));
        DWORD done = 0;
        if (!WriteFile(handle_, bytes.data(), chunk, &done, nullptr)) return lastError();
        bytes.remove_prefix(done);
    }
    return {};
}

std::error_code PartFile::finish() {
    const std::error_code why = diskSync().syncFile(path_, handle_);
    const bool closed = CloseHandle(handle_);
    handle_ = INVALID_HANDLE_VALUE;
    return why || closed ? why : lastError();
}

// Write-through makes the rename itself reach the disk before the call returns. The copy does
// not take the target's read-only mark: Windows knows no other permission, and a read-only
// file cannot be replaced there at all.
std::error_code PartFile::placeOver(const fs::path& target) {
    if (!MoveFileExW(path_.native().c_str(), target.native().c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return lastError();
    placed_ = true;
    return {};
}

void PartFile::close() {
    if (handle_ != INVALID_HANDLE_VALUE) CloseHandle(handle_);
    handle_ = INVALID_HANDLE_VALUE;
}

#else

namespace {

std::error_code lastError() {
    return std::error_code(errno, std::generic_category());
}

class SystemSync : public DiskSync {
  public:
    std::error_code syncFile(const fs::path&, Handle handle) override {
        return ::fsync(handle) == 0 ? std::error_code() : lastError();
    }
    // The file is in place by now whatever happens here, so a folder the system will not sync
    // (some file systems refuse to) does not make the save a failure.
    void syncFolder(const fs::path& path) override {
        const int folder = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (folder < 0) return;
        static_cast<void>(::fsync(folder));
        ::close(folder);
    }
};

// A file that was there keeps who may read and write it.
void keepPermissions(const fs::path& target, const fs::path& copy) {
    std::error_code ec;
    const fs::file_status before = fs::status(target, ec);
    if (!ec && fs::is_regular_file(before)) fs::permissions(copy, before.permissions(), ec);
}

}  // namespace

PartFile::PartFile(const fs::path& target)
    : path_(freeName(target)),
      fd_(::open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666)) {
    if (fd_ < 0) error_ = lastError();
}

std::error_code PartFile::put(std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t done = ::write(fd_, bytes.data(), bytes.size());
        if (done < 0 && errno != EINTR) return lastError();
        if (done > 0) bytes.remove_prefix(static_cast<std::size_t>(done));
    }
    return {};
}

std::error_code PartFile::finish() {
    const std::error_code why = diskSync().syncFile(path_, fd_);
    const bool closed = ::close(fd_) == 0;
    fd_ = -1;
    return why || closed ? why : lastError();
}

std::error_code PartFile::placeOver(const fs::path& target) {
    keepPermissions(target, path_);
    if (::rename(path_.c_str(), target.c_str()) != 0) return lastError();
    placed_ = true;
    // The folder's entry for the renamed file reaches the disk only with the folder.
    diskSync().syncFolder(folderOf(target));
    return {};
}

void PartFile::close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

#endif

DiskSync& systemDiskSync() {
    static SystemSync sync;
    return sync;
}

}  // namespace snr
