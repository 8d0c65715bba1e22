// Making and writing the interface's plain pictures and its two-state button pictures.
#pragma once

#include <cairo.h>

#include <filesystem>
#include <functional>
#include <string>

#include "Image.h"

namespace assetgen::ui {

// Draws a picture of w x h pixels; the context is in pixels, y down, origin top left.
using Painter = std::function<void(cairo_t* cr, double w, double h)>;

Image paint(int w, int h, const Painter& draw);

// paint() and writePng() under root / relative.
void writePicture(const std::filesystem::path& root, const std::string& relative, int w, int h,
                  const Painter& draw);

// How far a pressed button sinks, in pixels (the buttons are shown at scale 1).
inline constexpr int kPressShift = 4;

// The pressed look of a button picture: the same picture a third darker, moved down kPressShift
// pixels inside a canvas of the same size.
Image pressedOf(const Image& normal);

// Writes a button's two pictures. The face is painted in w x h; both canvases are
// kPressShift pixels taller so the pressed face can sink into the spare rows.
void writeButton(const std::filesystem::path& root, const std::string& normal, const std::string& pressed,
                 int w, int h, const Painter& draw);

// The usual naming: <name>.png and <name>_prs.png.
void writeButton(const std::filesystem::path& root, const std::string& name, int w, int h,
                 const Painter& draw);

}  // namespace assetgen::ui
