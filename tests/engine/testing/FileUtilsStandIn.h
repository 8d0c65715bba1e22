// Temporary stand-in for engine::FileUtils until its implementation lands in the engine:
// include it from exactly one test file of each test executable that needs it.
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/platform/FileUtils.h"

namespace engine {
namespace standin {
// Implements the engine's file helpers on the standard library. The search paths and the writable
// directory are function-local statics, so they are shared by the whole process and last from test
// to test until set again. Looking up a name goes through fullPathForFilename, on which
// isFileExist and readFile rely, while writeFile uses its path as given. The member functions are
// not inline, so including this header in two files of one executable defines them twice and fails
// at link time.
inline std::vector<std::string>& paths() {
    static std::vector<std::string> p;
    return p;
}
inline std::string& writable() {
    static std::string w;
    return w;
}
}  // namespace standin

void FileUtils::setSearchPaths(std::vector<std::string> paths) { standin::paths() = std::move(paths); }
void FileUtils::addSearchPath(const std::string& path) { standin::paths().push_back(path); }
const std::vector<std::string>& FileUtils::searchPaths() { return standin::paths(); }

std::string FileUtils::fullPathForFilename(const std::string& name) {
    if (name.empty()) return {};
    if (name[0] == '/') return std::filesystem::exists(name) ? name : std::string();
    for (const std::string& dir : standin::paths()) {
        // "res" and "res/" both give "res/a.png", and an empty search path gives "a.png", relative
        // to the current directory. The first match in list order wins.
        std::string candidate = dir + (dir.empty() || dir.back() == '/' ? "" : "/") + name;
        if (std::filesystem::exists(candidate)) return candidate;
    }
    return {};
}

bool FileUtils::isFileExist(const std::string& pathOrName) { return !fullPathForFilename(pathOrName).empty(); }

std::optional<std::string> FileUtils::readFile(const std::string& pathOrName) {
    const std::string path = fullPathForFilename(pathOrName);
    std::ifstream in(path, std::ios::binary);
    if (path.empty() || !in) return std::nullopt;
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

bool FileUtils::writeFile(const std::string& path, const std::string& contents) {
    // The contents go to a side file that is closed by the end of the scope and then renamed, so
    // an existing file is not truncated first.
    const std::string temporary = path + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out << contents;
        if (!out) return false;
    }
    std::error_code error;
    std::filesystem::rename(temporary, path, error);
    return !error;
}

std::string FileUtils::writablePath() { return standin::writable(); }
void FileUtils::setWritablePath(const std::string& directory) {
    standin::writable() = directory.empty() || directory.back() == '/' ? directory : directory + "/";
}

}  // namespace engine
