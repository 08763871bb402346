// Loading a questionnaire against its floor: the same bytes read and every line end found with
// memchr, from memory and from a file. The loader has to do at least that much; the ratio of
// the two bytes-per-second figures says how much more it does.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <memory>
#include <vector>

#include "bench/questionnaires.h"
#include "engine/reader.h"

namespace {

enum class Size { Typical, Largest };

struct BenchFile {
    std::string bytes;
    std::filesystem::path path;
};

const BenchFile& benchFile(Size size) {
    static const BenchFile typical = [] {
        std::string bytes = bench::typicalFileBytes();
        auto path = bench::writeBenchFile("quillane-bench-typical.snr", bytes);
        return BenchFile{std::move(bytes), std::move(path)};
    }();
    static const BenchFile largest = [] {
        std::string bytes = bench::fileBytes(bench::largestQuestionnaire());
        auto path = bench::writeBenchFile("quillane-bench-largest.snr", bytes);
        return BenchFile{std::move(bytes), std::move(path)};
    }();
    return size == Size::Typical ? typical : largest;
}

// Every field of a written questionnaire ends with a line end, so counting line feeds finds
// every separator.
size_t countLineEnds(const char* bytes, size_t size) {
    size_t count = 0;
    const char* end = bytes + size;
    for (const char* p = bytes; (p = static_cast<const char*>(std::memchr(p, '\n', end - p))); ++p)
        ++count;
    return count;
}

void setBytes(benchmark::State& state, size_t bytes) {
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
    state.counters["file_bytes"] = static_cast<double>(bytes);
}

void floorMemory(benchmark::State& state, Size size) {
    const std::string& bytes = benchFile(size).bytes;
    for (auto _ : state) benchmark::DoNotOptimize(countLineEnds(bytes.data(), bytes.size()));
    setBytes(state, bytes.size());
}

// The floor of the data model: the same split, each field copied into a string of its own in a
// list made big enough beforehand, and all of it freed again, as a loaded questionnaire is.
void floorStrings(benchmark::State& state, Size size) {
    const std::string& bytes = benchFile(size).bytes;
    const size_t fields = countLineEnds(bytes.data(), bytes.size());
    for (auto _ : state) {
        std::vector<std::string> list;
        list.reserve(fields);
        const char* p = bytes.data();
        const char* const end = p + bytes.size();
        while (const char* lf = static_cast<const char*>(std::memchr(p, '\n', end - p))) {
            list.emplace_back(p, lf);
            p = lf + 1;
        }
        benchmark::DoNotOptimize(list);
    }
    setBytes(state, bytes.size());
}

// The floor of a store that keeps a list's items one after another in a single buffer: the
// same split, each field appended to one buffer made big enough beforehand, and where it ends
// noted in a list.
void floorBuffer(benchmark::State& state, Size size) {
    const std::string& bytes = benchFile(size).bytes;
    const size_t fields = countLineEnds(bytes.data(), bytes.size());
    for (auto _ : state) {
        std::string text;
        text.reserve(bytes.size());
        std::vector<size_t> ends;
        ends.reserve(fields);
        const char* p = bytes.data();
        const char* const end = p + bytes.size();
        while (const char* lf = static_cast<const char*>(std::memchr(p, '\n', end - p))) {
            text.append(p, lf);
            ends.push_back(text.size());
            p = lf + 1;
        }
        benchmark::DoNotOptimize(text);
        benchmark::DoNotOptimize(ends);
    }
    setBytes(state, bytes.size());
}

void parseMemory(benchmark::State& state, Size size) {
    const std::string& bytes = benchFile(size).bytes;
    for (auto _ : state) {
        auto result = quillane::parseQuestionnaire(bytes);
        if (!result.ok()) state.SkipWithError(result.error.message().c_str());
        benchmark::DoNotOptimize(result);
    }
    setBytes(state, bytes.size());
}

// Open, size, read into a fresh buffer, close, find the line ends: what any reader of the file
// pays.
void floorFile(benchmark::State& state, Size size) {
    const BenchFile& file = benchFile(size);
    for (auto _ : state) {
        const int fd = ::open(file.path.c_str(), O_RDONLY);
        struct stat info {};
        if (fd < 0 || ::fstat(fd, &info) != 0) state.SkipWithError("cannot open the file");
        const auto length = static_cast<size_t>(info.st_size);
        std::unique_ptr<char[]> buffer(new char[length]);
        size_t got = 0;
        while (got < length) {
            const ssize_t n = ::read(fd, buffer.get() + got, length - got);
            if (n <= 0) break;
            got += static_cast<size_t>(n);
        }
        ::close(fd);
        benchmark::DoNotOptimize(countLineEnds(buffer.get(), got));
    }
    setBytes(state, file.bytes.size());
}

void readFile(benchmark::State& state, Size size) {
    const BenchFile& file = benchFile(size);
    for (auto _ : state) {
        auto result = quillane::readQuestionnaire(file.path);
        if (!result.ok()) state.SkipWithError(result.error.message().c_str());
        benchmark::DoNotOptimize(result);
    }
    setBytes(state, file.bytes.size());
}

}  // namespace

BENCHMARK_CAPTURE(floorMemory, typical, Size::Typical);
BENCHMARK_CAPTURE(floorStrings, typical, Size::Typical);
BENCHMARK_CAPTURE(floorBuffer, typical, Size::Typical);
BENCHMARK_CAPTURE(parseMemory, typical, Size::Typical);
BENCHMARK_CAPTURE(floorFile, typical, Size::Typical);
BENCHMARK_CAPTURE(readFile, typical, Size::Typical);
BENCHMARK_CAPTURE(floorMemory, largest, Size::Largest)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(floorStrings, largest, Size::Largest)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(floorBuffer, largest, Size::Largest)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(parseMemory, largest, Size::Largest)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(floorFile, largest, Size::Largest)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(readFile, largest, Size::Largest)->Unit(benchmark::kMillisecond);
