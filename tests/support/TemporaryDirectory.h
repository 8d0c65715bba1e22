// A fresh directory under the system's temporary directory, removed with its contents at scope end.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

namespace testing_support {

class TemporaryDirectory {
public:
    TemporaryDirectory() {
        std::string pattern = (std::filesystem::temp_directory_path() / "lunadex-test-XXXXXX").string();
        if (::mkdtemp(pattern.data())) path_ = pattern;
    }
    ~TemporaryDirectory() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TemporaryDirectory(const TemporaryDirectory&) = delete;
    TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;

    // The directory, ending in '/', so names can be appended directly.
    std::string path() const { return path_ + "/"; }
    // The directory without the final '/', as a user would write it.
    const std::string& directory() const { return path_; }
    std::string file(const std::string& name) const { return path() + name; }

private:
    std::string path_;
};

}  // namespace testing_support
