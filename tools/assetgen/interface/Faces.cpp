// Button faces and panels.
#include "interface/Faces.h"

#include <algorithm>

#include "Draw.h"

namespace assetgen::ui {

// Builds raised buttons and flat panels on top of the draw helpers. raisedFace paints a darker
// shape low in the box and then the shaded top over it, which leaves a strip of the first visible
// as the lip. roundButton and pill paint that face first and put the icon or label on it, and both
// pillButton overloads end in pill. Content is centred at 0.46 of the height because the lip takes
// the bottom 8 %: in a height of 100 the top covers 0 to 92, whose middle is 46.
void raisedFace(cairo_t* cr, double x, double y, double w, double h, double r, const Rgb& fill) {
    const double lip = std::max(4.0, h * 0.08);
    const double line = std::clamp(std::min(w, h) * 0.03, 3.0, 6.0);
    // Half the line width is kept free on each side, so an outline centred on the path stays
    // inside the box.
    const double inset = line / 2;
    draw::roundedRect(cr, x + inset, y + inset + lip, w - line, h - line - lip, r);
    draw::setColor(cr, fill.darker(0.25));
    cairo_fill_preserve(cr);
    draw::outline(cr, fill, line, 0.38);
    cairo_new_path(cr);
    draw::roundedRect(cr, x + inset, y + inset, w - line, h - line - lip, r);
    draw::shape(cr, fill, line, 0.1, 0.32);
    draw::highlight(cr, x + w * 0.34, y + h * 0.24, w * 0.2, h * 0.1, 0.5);
}

void roundButton(cairo_t* cr, double w, double h, const Rgb& fill, Icon icon, double iconShare) {
    const double side = std::min(w, h);
    const double x = (w - side) / 2, y = (h - side) / 2;
    raisedFace(cr, x, y, side, side, side / 2, fill);
    raisedPictogram(cr, icon, w / 2, y + side * 0.46, side * iconShare, palette::kWhite, fill.darker(0.3));
}

namespace {
void pill(cairo_t* cr, double w, double h, const Rgb& fill, const std::string& label, text::Face face,
          double textSize, const Icon* icon) {
    raisedFace(cr, 0, 0, w, h, h * 0.42, fill);
    const double mid = h * 0.46;
    double textCentre = w / 2;
    double room = w - h * 0.6;
    if (icon != nullptr) {
        const double iconSize = h * 0.5;
        raisedPictogram(cr, *icon, h * 0.62, mid, iconSize, palette::kWhite, fill.darker(0.3));
        // The label is centred between the icon's space and the right margin. For w = 300 and h =
        // 100 the icon's space ends at 92 and the margin starts at 270, giving centre 181 and room
        // 170.
        textCentre = (h * 0.62 + iconSize * 0.6 + w - h * 0.3) / 2;
        room = w - h * 0.3 - (h * 0.62 + iconSize * 0.6) - 8;
    }
    text::Style style{face, textSize, palette::kWhite, fill.darker(0.35), std::max(2.0, textSize * 0.06)};
    style = text::fitted(cr, label, style, room);
    text::drawCentred(cr, label, style, textCentre, mid);
}
}  // namespace

void pillButton(cairo_t* cr, double w, double h, const Rgb& fill, const std::string& label, text::Face face,
                double textSize) {
    pill(cr, w, h, fill, label, face, textSize, nullptr);
}

void pillButton(cairo_t* cr, double w, double h, const Rgb& fill, const std::string& label, text::Face face,
                double textSize, Icon icon) {
    // The pointer refers to this call's own parameter, which lives until pill returns.
    pill(cr, w, h, fill, label, face, textSize, &icon);
}

void panel(cairo_t* cr, double x, double y, double w, double h, double r, const Rgb& fill, const Rgb& border,
           double borderWidth) {
    const double inset = borderWidth / 2;
    draw::roundedRect(cr, x + inset, y + inset, w - borderWidth, h - borderWidth, r);
    draw::setColor(cr, fill);
    cairo_fill_preserve(cr);
    // The clip holds the glow inside the shape and must be gone before the border is drawn, or the
    // outer half of the stroke would be cut off. Cairo does not save the path with the state, so
    // it is still there for cairo_stroke after the restore.
    cairo_save(cr);
    cairo_clip_preserve(cr);
    cairo_pattern_t* glow = cairo_pattern_create_linear(0, y, 0, y + h * 0.3);
    cairo_pattern_add_color_stop_rgba(glow, 0, 1, 1, 1, 0.6);
    cairo_pattern_add_color_stop_rgba(glow, 1, 1, 1, 1, 0);
    cairo_set_source(cr, glow);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(glow);
    cairo_restore(cr);
    draw::setColor(cr, border);
    cairo_set_line_width(cr, borderWidth);
    cairo_stroke(cr);
}

}  // namespace assetgen::ui
