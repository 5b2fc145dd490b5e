// The committed level source is exactly what the level generator writes.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Binary mode keeps line ends as they are. A file that cannot be opened reads as an empty string,
// which is why the test checks for existence first.
std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

TEST(GeneratedLevels, CommittedSourceEqualsTheGeneratorsOutput) {
    const fs::path source = PELLORA_SOURCE_DIR;
    // The process id keeps tests running at the same time out of each other's folder; leftovers
    // under a reused id are removed before the generator runs.
    const fs::path output =
        fs::temp_directory_path() / ("pellora-levelgen-" + std::to_string(getpid()));
    fs::remove_all(output);
    const std::string command = "python3 \"" + (source / "tools/levelgen/levelgen.py").string() +
                                "\" --output \"" + output.string() + "\"";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    int files = 0;
    for (const auto& entry : fs::directory_iterator(output)) {
        const fs::path committed = source / "levels" / entry.path().filename();
        ASSERT_TRUE(fs::exists(committed)) << committed;
        // Compared inside EXPECT_TRUE so that a mismatch prints the short hint and not two whole
        // files.
        EXPECT_TRUE(readFile(entry.path()) == readFile(committed))
            << committed << " differs from the generator's output; run tools/levelgen/levelgen.py";
        ++files;
    }
    // Without this count, a generator that wrote nothing would pass, as the loop would have no
    // entries to compare.
    EXPECT_EQ(files, 3);
    fs::remove_all(output);
}

} // namespace
