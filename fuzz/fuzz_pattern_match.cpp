// Fuzz target of the output test stream's pattern files: arbitrary written
// text against arbitrary pattern file contents. Each match_pattern call must
// agree with a plain comparison against the file's characters without its
// carriage returns, chunk after chunk; a pattern recorded in save mode must
// be in the file, whole, after the call that wrote it.
#include <ravix/test/output_test_stream.hpp>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

std::string const& pattern_path() {
    static std::string const path =
        "/tmp/ravix-fuzz-pattern-" + std::to_string(static_cast<long>(getpid()));
    return path;
}

std::string file_content() {
    std::ifstream in(pattern_path().c_str(), std::ios_base::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

} // namespace

// The input is the pattern file, a NUL, then the written text as chunks
// separated by 0x01 bytes; each chunk is one match_pattern call.
extern "C" int LLVMFuzzerTestOneInput(uint8_t const* data, std::size_t size) {
    std::string const input(reinterpret_cast<char const*>(data), size);
    std::string::size_type const split = input.find('\0');
    std::string const pattern = input.substr(0, split);
    std::vector<std::string> chunks(1);
    if (split != std::string::npos)
        for (char c : input.substr(split + 1)) {
            if (c == '\x01')
                chunks.emplace_back();
            else
                chunks.back() += c;
        }

    {
        std::ofstream out(pattern_path().c_str(), std::ios_base::binary | std::ios_base::trunc);
        out << pattern;
    }
    std::string filtered;
    for (char c : pattern)
        if (c != '\r')
            filtered += c;

    {
        ravix::test_tools::output_test_stream stream(pattern_path().c_str(), true);
        std::string::size_type position = 0;
        for (std::string const& chunk : chunks) {
            stream << chunk;
            bool const expected = filtered.compare(position, chunk.size(), chunk) == 0;
            ravix::test_tools::predicate_result const result = stream.match_pattern();
            if (static_cast<bool>(result.value) != expected)
                std::abort();
            position = std::min(position + chunk.size(), filtered.size());
        }
    }

    {
        ravix::test_tools::output_test_stream stream(pattern_path().c_str(), false);
        std::string recorded;
        for (std::string const& chunk : chunks) {
            stream << chunk;
            recorded += chunk;
            if (!stream.match_pattern().value || file_content() != recorded)
                std::abort();
        }
    }
    std::remove(pattern_path().c_str());
    return 0;
}
