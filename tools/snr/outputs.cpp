#include "outputs.h"

#include <filesystem>
#include <fstream>
#include <random>

namespace snr {

namespace {

namespace fs = std::filesystem;
using Written = quillane::Result<std::size_t>;

bool sameFile(const std::string& input, const fs::path& output) {
    std::error_code ec;
    return input != "-" && fs::equivalent(input, output, ec) && !ec;
}

// A name beside `target` that nothing uses yet, hidden and marked as unfinished.
fs::path temporaryBeside(const fs::path& target) {
    std::random_device random;
    fs::path temp;
    do {
        const std::string tag = std::to_string(std::uniform_int_distribution<unsigned>()(random));
        temp = target.parent_path() / ("." + target.filename().string() + "." + tag + ".part");
    } while (fs::exists(fs::symlink_status(temp)));
    return temp;
}

// Where the bytes go in the end: the file a link names, so the link stays a link.
fs::path finalName(const fs::path& output) {
    std::error_code ec;
    if (!fs::is_symlink(fs::symlink_status(output, ec))) return output;
    const fs::path target = fs::weakly_canonical(output, ec);
    return ec ? output : target;
}

// A device or a pipe is written to as it is: it cannot be replaced, and must not be.
Written writeThrough(const fs::path& target, std::string_view bytes) {
    std::ofstream file(target, std::ios::binary);
    if (file) file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (file) file.flush();
    return file ? Written::success(bytes.size()) : Written::failure("cannot be written");
}

Written replaceFile(const fs::path& target, std::string_view bytes) {
    const fs::path temp = temporaryBeside(target);
    std::ofstream file(temp, std::ios::binary | std::ios::trunc);
    if (file) file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (file) file.close();
    std::error_code ec;
    if (!file) {
        fs::remove(temp, ec);
        return Written::failure("cannot be written");
    }
    // A file that was there keeps who may read and write it.
    const fs::file_status before = fs::status(target, ec);
    if (!ec && fs::is_regular_file(before)) fs::permissions(temp, before.permissions(), ec);
    fs::rename(temp, target, ec);
    if (ec) {
        fs::remove(temp, ec);
        return Written::failure("cannot be replaced");
    }
    return Written::success(bytes.size());
}

}  // namespace

Written writeOutput(const std::string& output, std::string_view bytes, const std::string& input,
                    std::ostream& out) {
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
    return replaceFile(target, bytes);
}

}  // namespace snr
