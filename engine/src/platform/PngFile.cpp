// PNG encoding through libpng into memory, and whole-file replacement through a temporary file and rename.
#include "engine/platform/PngFile.h"

#include <fcntl.h>
#include <png.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstring>

#include "engine/base/Log.h"

namespace engine {
namespace {

// Encodes pictures as PNG in memory and replaces files with the result as a whole. The encoder
// gets one pointer per pixel row, and libpng calls back with finished pieces that are appended to
// a byte vector. An error inside libpng jumps back to the setjmp in encodeInto, leaving its text
// in a buffer that encodePng owns. Only a complete encoding reaches the disk: it goes to a
// temporary file, which is flushed, closed and then renamed over the target.
int libpngFilter(PngFilter filter) {
    switch (filter) {
        case PngFilter::None:
            return PNG_FILTER_NONE;
        case PngFilter::Sub:
            return PNG_FILTER_SUB;
        case PngFilter::Up:
            return PNG_FILTER_UP;
        case PngFilter::Paeth:
            return PNG_FILTER_PAETH;
        case PngFilter::Adaptive:
            return PNG_ALL_FILTERS;
    }
    // Reached only by a value outside the enumerators, which is treated as Adaptive.
    return PNG_ALL_FILTERS;
}

void appendBytes(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

// libpng's default flush would take the io pointer for a FILE, but here it is a vector, so an
// empty function must be given.
void flushNothing(png_structp) {}

// libpng reports errors by longjmp; the message is kept for the one log line.
void onPngError(png_structp png, png_const_charp message) {
    auto* text = static_cast<char*>(png_get_error_ptr(png));
    // The limit matches the 128-byte buffer in encodePng; longer messages are cut and still end in
    // a null.
    std::snprintf(text, 128, "%s", message);
    // An error handler must not return to libpng, so control leaves through the jump.
    png_longjmp(png, 1);
}

void onPngWarning(png_structp, png_const_charp) {}

// Kept free of C++ objects with destructors between setjmp and the end, as longjmp requires.
bool encodeInto(const Image& image, const PngOptions& options, std::vector<uint8_t>& out, char* error,
                png_bytep* rows) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, error, onPngError, onPngWarning);
    if (!png) {
        std::snprintf(error, 128, "out of memory");
        return false;
    }
    png_infop info = png_create_info_struct(png);
    // Any later libpng error makes setjmp return a second time, now non-zero, and ends in this
    // cleanup. Neither pointer changes between the two returns, so both still hold their values.
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, info ? &info : nullptr);
        return false;
    }
    png_set_write_fn(png, &out, appendBytes, flushNothing);
    // Clamped to zlib's levels 0 to 9: -1 becomes 0 and 12 becomes 9.
    png_set_compression_level(png, options.zlibLevel < 0 ? 0 : options.zlibLevel > 9 ? 9 : options.zlibLevel);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, libpngFilter(options.filter));
    png_set_IHDR(png, info, static_cast<png_uint_32>(image.width()), static_cast<png_uint_32>(image.height()),
                 8, options.withAlpha ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
    png_write_info(png, info);
    // On writing, the filler setting strips the fourth byte of each RGBA pixel.
    if (!options.withAlpha) png_set_filler(png, 0, PNG_FILLER_AFTER);
    png_write_image(png, rows);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

// A write may take only part of the data: if 6 of 10 bytes go out, the next call starts at byte 6
// with 4 left. A call interrupted by a signal is repeated.
bool writeAll(int fd, const std::vector<uint8_t>& bytes) {
    size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        written += static_cast<size_t>(n);
    }
    return true;
}

// A name beside `path` that no other writer of this process uses; O_EXCL guards against other processes.
std::string temporaryNameFor(const std::string& path) {
    static std::atomic<unsigned> counter{0};
    // Staying in the target's directory keeps both names on one file system, which rename needs.
    return path + ".part-" + std::to_string(::getpid()) + "-" + std::to_string(counter.fetch_add(1));
}

}  // namespace

std::optional<std::vector<uint8_t>> encodePng(const Image& image, const PngOptions& options) {
    if (image.empty()) {
        logf(LogLevel::Error, "IMAGE", "cannot encode an empty picture as PNG");
        return std::nullopt;
    }
    std::vector<png_bytep> rows(static_cast<size_t>(image.height()));
    for (int y = 0; y < image.height(); ++y) {
        // Row y starts y * width * 4 bytes in: row 2 of a picture 100 wide starts at byte 800. The
        // cast only suits libpng's parameter type.
        rows[static_cast<size_t>(y)] = const_cast<png_bytep>(image.data()) +
                                       static_cast<size_t>(y) * static_cast<size_t>(image.width()) * 4;
    }
    std::vector<uint8_t> out;
    // One byte per pixel is a first guess that saves regrowth; the vector still grows past it.
    out.reserve(static_cast<size_t>(image.width()) * static_cast<size_t>(image.height()));
    char error[128] = "";
    if (!encodeInto(image, options, out, error, rows.data())) {
        logf(LogLevel::Error, "IMAGE", "cannot encode a %dx%d picture as PNG (%s)", image.width(),
             image.height(), error);
        return std::nullopt;
    }
    return out;
}

bool writePngFile(const Image& image, const std::string& path, const PngOptions& options) {
    const std::optional<std::vector<uint8_t>> bytes = encodePng(image, options);
    if (!bytes) {
        logf(LogLevel::Error, "IMAGE", "cannot save '%s' (the picture cannot be encoded)", path.c_str());
        return false;
    }
    const std::string partial = temporaryNameFor(path);
    const int fd = ::open(partial.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
        logf(LogLevel::Error, "IMAGE", "cannot save '%s' (%s)", path.c_str(), std::strerror(errno));
        return false;
    }
    // Flushed before the rename, so that after a crash the name holds the old picture or the whole new one.
    bool ok = writeAll(fd, *bytes) && ::fsync(fd) == 0;
    // Saved now because close and the calls after it may overwrite errno.
    int failure = ok ? 0 : errno;
    // Closing can report a late write error, so it counts as a failure too, but an earlier cause
    // is kept for the log.
    if (::close(fd) != 0 && ok) {
        ok = false;
        failure = errno;
    }
    if (ok && std::rename(partial.c_str(), path.c_str()) != 0) {
        ok = false;
        failure = errno;
    }
    // A failure at any step, the rename included, leaves the target as it was and removes the
    // partial file.
    if (!ok) {
        logf(LogLevel::Error, "IMAGE", "cannot save '%s' (%s)", path.c_str(), std::strerror(failure));
        ::unlink(partial.c_str());
    }
    return ok;
}

}  // namespace engine
