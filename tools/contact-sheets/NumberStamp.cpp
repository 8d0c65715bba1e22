// A 3 x 5 pixel digit font: enough to tell cells apart on a page.
#include "NumberStamp.h"

#include <string>

namespace contactsheets {
namespace {

// Rows top to bottom, three bits each, the leftmost pixel in the high bit.
constexpr unsigned char kDigits[10][5] = {
    {7, 5, 5, 5, 7}, {2, 6, 2, 2, 7}, {7, 1, 7, 4, 7}, {7, 1, 7, 1, 7}, {5, 5, 7, 1, 1},
    {7, 4, 7, 1, 7}, {7, 4, 7, 5, 7}, {7, 1, 1, 1, 1}, {7, 5, 7, 5, 7}, {7, 5, 7, 1, 7},
};

constexpr engine::Color4B kInk{60, 60, 70, 255};
constexpr engine::Color4B kPlate{255, 255, 255, 255};

}  // namespace

void stampNumber(engine::Image& image, int x, int y, int number, int scale) {
    const std::string text = std::to_string(number);
    const int advance = 4 * scale;
    image.fillRect(x, y, static_cast<int>(text.size()) * advance + scale, 7 * scale, kPlate);
    for (size_t i = 0; i < text.size(); ++i) {
        const unsigned char* rows = kDigits[text[i] - '0'];
        const int left = x + scale + static_cast<int>(i) * advance;
        for (int row = 0; row < 5; ++row) {
            for (int column = 0; column < 3; ++column) {
                if (rows[row] & (4 >> column)) {
                    image.fillRect(left + column * scale, y + scale + row * scale, scale, scale, kInk);
                }
            }
        }
    }
}

}  // namespace contactsheets
