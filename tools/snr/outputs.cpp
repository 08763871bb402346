#include "tools/snr/outputs.h"

#include <cctype>
#include <cerrno>
#include <filesystem>
#include <fstream>

#include "tools/snr/partfile.h"

namespace snr {

namespace {

namespace fs = std::filesystem;
using Written = quillane::Result<std::size_t>;

bool sameFile(const std::string& input, const fs::path& output) {
    std::error_code ec;
    return input != "-" && fs::equivalent(input, output, ec) && !ec;
}

// Where the bytes go in the end: the file a link names, so the link stays a link.
fs::path finalName(const fs::path& output) {
    std::error_code ec;
    if (!fs::is_symlink(fs::symlink_status(output, ec))) return output;
    const fs::path target = fs::weakly_canonical(output, ec);
    return ec ? output : target;
}

// What went wrong, in the words of the system, as the end of "cannot be written: ...". The
// folder is looked at first: the system's "no such file" would blame the file being made.
std::string because(const std::string& what, const fs::path& target, std::error_code error) {
    const fs::path folder = target.parent_path();
    std::error_code ec;
    if (!folder.empty() && !fs::exists(folder, ec))
        return what + ": the folder " + folder.string() + " does not exist";
    if (!folder.empty() && !fs::is_directory(folder, ec))
        return what + ": " + folder.string() + " is not a folder";
    if (!error) return what;
    std::string reason = error.default_error_condition().message();
    if (!reason.empty())
        reason[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(reason[0])));
    return what + ": " + reason;
}

// The last error of the system, as the file streams leave it in errno.
std::error_code lastError() {
    return std::error_code(errno, std::generic_category());
}

// A device or a pipe is written to as it is: it cannot be replaced, and must not be.
Written writeThrough(const fs::path& target, std::string_view bytes) {
    errno = 0;
    std::ofstream file(target, std::ios::binary);
    if (file) file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (file) file.flush();
    return file ? Written::success(bytes.size())
                : Written::failure(because("cannot be written", target, lastError()));
}

Written replaceFile(const fs::path& target, std::string_view bytes, const FillFile& fill) {
    PartFile::removeLeftovers(target);
    PartFile part(target);
    const PutBytes put = [&part](std::string_view some) { return part.put(some); };
    std::error_code why = part.made();
    if (!why) why = fill ? fill(bytes, put) : put(bytes);
    if (!why) why = part.finish();
    if (why) return Written::failure(because("cannot be written", target, why));
    why = part.placeOver(target);
    if (why) return Written::failure(because("cannot be replaced", target, why));
    return Written::success(bytes.size());
}

}  // namespace

Written writeOutput(const std::string& output, std::string_view bytes, const std::string& input,
                    std::ostream& out, const FillFile& fill) {
    if (output == "-") {
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.flush();
        return out ? Written::success(bytes.size()) : Written::failure("cannot be written");
    }
    if (sameFile(input, output))
        return Written::failure("is the input itself: give the output another name");
    const fs::path target = finalName(output);
    std::error_code ec;
    const fs::file_status status = fs::status(target, ec);
    if (fs::is_directory(status)) return Written::failure("is a folder, not a file");
    if (fs::exists(status) && !fs::is_regular_file(status)) return writeThrough(target, bytes);
    return replaceFile(target, bytes, fill);
}

}  // namespace snr
