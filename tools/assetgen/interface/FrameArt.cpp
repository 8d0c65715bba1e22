// The selection frame's controls (texture/ui/view): the corner handle, mirror and send to back.
#include <cmath>
#include <string>

#include "Draw.h"
#include "interface/Faces.h"
#include "interface/Groups.h"
#include "interface/Picture.h"

namespace assetgen::ui {

namespace {

constexpr int kSide = 96;
constexpr double kPi = 3.14159265358979323846;

// A round raised face with a white picture drawn by `ink` in a square of side 1 centred on the face.
template <typename Ink>
void controlFace(cairo_t* cr, double w, double h, const Rgb& fill, Ink ink) {
    raisedFace(cr, 2, 2, w - 4, h - 4, (w - 4) / 2, fill);
    cairo_save(cr);
    cairo_translate(cr, w / 2, h * 0.47);
    cairo_scale(cr, w * 0.5, w * 0.5);
    draw::setColor(cr, palette::kWhite);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    ink(cr);
    cairo_restore(cr);
}

void arrowHead(cairo_t* cr, double x, double y, double angle) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    cairo_move_to(cr, 0.18, 0);
    cairo_line_to(cr, -0.1, -0.16);
    cairo_line_to(cr, -0.1, 0.16);
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_restore(cr);
}

// A quarter arc with a double-headed diagonal arrow: drag to turn and to resize.
void handleInk(cairo_t* cr) {
    cairo_set_line_width(cr, 0.11);
    cairo_move_to(cr, -0.3, 0.3);
    cairo_line_to(cr, 0.3, -0.3);
    cairo_stroke(cr);
    arrowHead(cr, 0.34, -0.34, -kPi / 4);
    arrowHead(cr, -0.34, 0.34, 3 * kPi / 4);
    cairo_set_line_width(cr, 0.07);
    cairo_arc(cr, 0, 0, 0.62, -kPi * 0.15, kPi * 0.15);
    cairo_stroke(cr);
    cairo_arc(cr, 0, 0, 0.62, kPi * 0.85, kPi * 1.15);
    cairo_stroke(cr);
}

// Two triangles facing each other across a dashed axis.
void mirrorInk(cairo_t* cr) {
    for (const double side : {-1.0, 1.0}) {
        cairo_move_to(cr, side * 0.12, -0.36);
        cairo_line_to(cr, side * 0.5, 0.3);
        cairo_line_to(cr, side * 0.12, 0.3);
        cairo_close_path(cr);
        if (side < 0) {
            cairo_fill(cr);
        } else {
            cairo_set_line_width(cr, 0.07);
            cairo_stroke(cr);
        }
    }
    const double dash[] = {0.1, 0.08};
    cairo_set_dash(cr, dash, 2, 0);
    cairo_set_line_width(cr, 0.05);
    cairo_move_to(cr, 0, -0.5);
    cairo_line_to(cr, 0, 0.5);
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
}

// A filled card in front of an outlined one, then the outlined one brought forward: behind.
void sendBackInk(cairo_t* cr) {
    cairo_set_line_width(cr, 0.07);
    draw::roundedRect(cr, -0.42, -0.42, 0.5, 0.5, 0.08);
    cairo_fill(cr);
    draw::roundedRect(cr, -0.08, -0.08, 0.5, 0.5, 0.08);
    cairo_stroke(cr);
    cairo_move_to(cr, 0.3, -0.5);
    cairo_line_to(cr, 0.3, -0.2);
    cairo_stroke(cr);
    arrowHead(cr, 0.3, -0.16, kPi / 2);
}

}  // namespace

void writeSelectionFrame(const std::filesystem::path& root) {
    const std::string v = "texture/ui/view/";
    writePicture(root, v + "btn_frame_handle.png", kSide, kSide,
                 [](cairo_t* cr, double w, double h) { controlFace(cr, w, h, palette::kPink, handleInk); });
    writePicture(root, v + "btn_frame_mirror.png", kSide, kSide,
                 [](cairo_t* cr, double w, double h) { controlFace(cr, w, h, tone::kLilac, mirrorInk); });
    writePicture(root, v + "btn_frame_back.png", kSide, kSide,
                 [](cairo_t* cr, double w, double h) { controlFace(cr, w, h, tone::kSky, sendBackInk); });
}

}  // namespace assetgen::ui
