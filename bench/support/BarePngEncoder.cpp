// libpng straight into a growing buffer, rows pointing into the caller's pixels.
#include "support/BarePngEncoder.h"

#include <png.h>

#include <csetjmp>

namespace bench_support {
namespace {

// Turns RGBA pixels into PNG bytes in memory through libpng. encodeWithLibpng points one row
// pointer at each pixel row, then gives libpng the options, the header, the rows and the end chunk
// in that order. The output vector travels as libpng's io pointer, and append grows it with
// whatever libpng emits.
void append(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

// With a null flush callback libpng would fall back to its own, which treats the io pointer as a
// FILE.
void flushNothing(png_structp) {}

int filterMask(engine::PngFilter filter) {
    switch (filter) {
        case engine::PngFilter::None:
            return PNG_FILTER_NONE;
        case engine::PngFilter::Sub:
            return PNG_FILTER_SUB;
        case engine::PngFilter::Up:
            return PNG_FILTER_UP;
        case engine::PngFilter::Paeth:
            return PNG_FILTER_PAETH;
        case engine::PngFilter::Adaptive:
            break;
    }
    // Adaptive ends here: with the whole set allowed, libpng picks a filter for each row.
    return PNG_ALL_FILTERS;
}

}  // namespace

std::vector<uint8_t> encodeWithLibpng(const uint8_t* rgba, int width, int height,
                                      const engine::PngOptions& options) {
    std::vector<png_bytep> rows(static_cast<size_t>(height));
    for (int y = 0; y < height; ++y)
        rows[static_cast<size_t>(y)] = const_cast<png_bytep>(rgba) + static_cast<size_t>(y) * width * 4;
    std::vector<uint8_t> out;
    out.reserve(static_cast<size_t>(width) * static_cast<size_t>(height));
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // libpng reports an error by jumping back to this setjmp, which then returns nonzero, so a
    // failed creation and a failed write share one cleanup.
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, info ? &info : nullptr);
        return {};
    }
    png_set_write_fn(png, &out, append, flushNothing);
    png_set_compression_level(png, options.zlibLevel);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, filterMask(options.filter));
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 options.withAlpha ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
    png_write_info(png, info);
    // When writing, a filler means the fourth input byte is dropped: 10 20 30 255 is stored as 10
    // 20 30. It must follow the header, whose colour type libpng checks here.
    if (!options.withAlpha) png_set_filler(png, 0, PNG_FILLER_AFTER);
    png_write_image(png, rows.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

}  // namespace bench_support
