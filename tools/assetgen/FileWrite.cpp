/*
 * Writes files in three steps: make the parent folder, write everything to a sibling ".part" file,
 * then rename it over the target. Both public functions share the helpers for these steps and
 * differ in how the temporary file is filled. Failures are thrown as std::runtime_error, and the
 * target keeps its previous content until the rename.
 */
#include "FileWrite.h"

#include <fstream>
#include <stdexcept>
#include <system_error>

namespace assetgen {
namespace {

std::filesystem::path partialPath(const std::filesystem::path& path) {
    std::filesystem::path tmp = path;
    // Appended to the full name, so a.png becomes a.png.part in the same folder and the rename
    // stays within one file system. Writers of the same target share this name and must not
    // overlap.
    tmp += ".part";
    return tmp;
}

void prepareFolder(const std::filesystem::path& path) {
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    if (ec)
        throw std::runtime_error("cannot create folder '" + path.parent_path().string() + "' (" +
                                 ec.message() + ")");
}

void commit(const std::filesystem::path& tmp, const std::filesystem::path& path) {
    std::error_code ec;
    std::filesystem::rename(tmp, path, ec);
    if (ec) {
        std::filesystem::remove(tmp, ec);
        throw std::runtime_error("cannot rename '" + tmp.string() + "' (" + ec.message() + ")");
    }
}

}  // namespace

void writeFileAtomic(const std::filesystem::path& path, const std::string& bytes) {
    prepareFolder(path);
    const std::filesystem::path tmp = partialPath(path);
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // Closing flushes buffered bytes, so a full disk may show up only now. A failed open or
        // write also leaves the stream failed, so one test covers all three.
        out.close();
        if (!out) throw std::runtime_error("cannot write '" + tmp.string() + "'");
    }
    commit(tmp, path);
}

void writePng(const std::filesystem::path& path, const Image& image) {
    // Checked before anything on disk is touched.
    if (image.empty()) throw std::runtime_error("no image to write to '" + path.string() + "'");
    prepareFolder(path);
    const std::filesystem::path tmp = partialPath(path);
    const cairo_status_t status = cairo_surface_write_to_png(image.surface(), tmp.c_str());
    if (status != CAIRO_STATUS_SUCCESS) {
        std::error_code ec;
        std::filesystem::remove(tmp, ec);
        throw std::runtime_error("cannot write '" + path.string() + "' (" + cairo_status_to_string(status) +
                                 ")");
    }
    commit(tmp, path);
}

}  // namespace assetgen
