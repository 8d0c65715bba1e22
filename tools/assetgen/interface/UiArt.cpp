// The palette and editor panels (texture/ui), the view and capture pieces, and the touch sparkle.
#include <cmath>
#include <string>

#include "Draw.h"
#include "backgrounds/Scenery.h"
#include "interface/Faces.h"
#include "interface/Groups.h"
#include "interface/Picture.h"

namespace assetgen::ui {

namespace {
const std::string kUi = "texture/ui/";
constexpr double kPi = 3.14159265358979323846;
const Rgb kBlush = Rgb::bytes(252, 222, 226);

void cellFrame(cairo_t* cr, double w, double h, const Rgb& fill, const Rgb& border) {
    draw::roundedRect(cr, 5, 5, w - 10, h - 10, 30);
    draw::setColor(cr, fill);
    cairo_fill_preserve(cr);
    draw::setColor(cr, border);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
}
}  // namespace

void writeBoard(const std::filesystem::path& root) {
    // The top guide strip: a pink band with a scalloped lower edge, 262 tall.
    writePicture(root, kUi + "img_guideline.png", 1242, 262, [](cairo_t* cr, double w, double h) {
        // The band takes 216 of the 262 rows; the remaining 46 are room for the scallops to hang
        // into.
        const double band = h - 46;
        scene::gradient(cr, 0, 0, w, band, Rgb::bytes(246, 170, 182), palette::kPink.lighter(0.2));
        // Steps of 69 divide 1242 exactly 18 times, so 19 ellipses are laid from x = 0 to x = 1242
        // and both ends of the strip are cut through the middle of a scallop. They gather in one
        // path and are filled together, in the gradient's lower colour, so no seam shows against
        // the band.
        for (double x = 0; x < w + 60; x += 69) draw::ellipse(cr, x, band, 36, 30);
        draw::setColor(cr, palette::kPink.lighter(0.2));
        cairo_fill(cr);
        // The same steps as the scallops, so each dot sits on the centre line of one. A different
        // pitch in either loop would make them drift apart.
        for (double x = 0; x < w + 60; x += 69) draw::ellipse(cr, x, band + 10, 6, 6);
        draw::setColor(cr, palette::kWhite, 0.8);
        cairo_fill(cr);
        scene::stars(cr, 0, 0, w, band - 20, 40, 31, palette::kWhite);
        text::Style style{text::Face::Latin, 76, palette::kWhite, palette::kPinkPressed, 4};
        text::drawCentred(cr, "Lunadex", style, w / 2, band * 0.62);
    });
    writePicture(root, kUi + "bg_board.png", 1242, 529, [](cairo_t* cr, double w, double h) {
        draw::setColor(cr, palette::kCream);
        cairo_rectangle(cr, 0, 0, w, h);
        cairo_fill(cr);
        // cairo_fill has used up the first rectangle, so it is laid again as the area for the
        // dots. The new path afterwards keeps any remains of it out of later drawing.
        cairo_rectangle(cr, 0, 0, w, h);
        draw::fillPattern(cr, draw::Pattern::Dots, kBlush, 46, 0.6);
        cairo_new_path(cr);
        // Fades into the board's own cream over 14 rows, so the shading ends without a visible
        // edge. It comes after the dots and covers those along the top.
        scene::gradient(cr, 0, 0, w, 14, palette::kPink.lighter(0.3), palette::kCream);
    });
    writePicture(root, kUi + "bg_catergory.png", 1242, 175, [](cairo_t* cr, double w, double h) {
        scene::gradient(cr, 0, 0, w, h, Rgb::bytes(255, 236, 238), kBlush);
        draw::setColor(cr, palette::kPink);
        cairo_rectangle(cr, 0, 0, w, 5);
        cairo_rectangle(cr, 0, h - 4, w, 4);
        cairo_fill(cr);
    });
    writePicture(root, kUi + "bg_categoryselect.png", 172, 166, [](cairo_t* cr, double w, double h) {
        cellFrame(cr, w, h, palette::kWhite, palette::kPink);
        // The gloss comes after the frame, because the frame's opaque fill would hide it.
        draw::highlight(cr, w * 0.32, h * 0.2, w * 0.25, h * 0.08, 0.6);
    });
}

void writeEditPieces(const std::filesystem::path& root) {
    const std::string e = kUi + "edit/";
    writePicture(root, e + "bg_edititembox.png", 184, 184, [](cairo_t* cr, double w, double h) {
        cellFrame(cr, w, h, palette::kWhite, Rgb::bytes(240, 206, 212));
        draw::highlight(cr, w * 0.3, h * 0.18, w * 0.24, h * 0.07, 0.7);
    });
    // Tinted gold by the grids, so drawn in whites and light greys: a starry premium card.
    writePicture(root, e + "bg_edititembox_premium_unlock.png", 184, 184,
                 [](cairo_t* cr, double w, double h) {
                     // The shading, pattern and outline all work on this one rounded rectangle.
                     // The path is then cleared so that the thin white inner line does not also
                     // stroke the outer edge.
                     draw::roundedRect(cr, 5, 5, w - 10, h - 10, 30);
                     draw::fillShaded(cr, palette::kWhite, 0.1);
                     draw::fillPattern(cr, draw::Pattern::Stars, Rgb::bytes(228, 228, 228), 44, 1.0);
                     draw::outline(cr, Rgb::bytes(220, 220, 220), 6, 0.25);
                     cairo_new_path(cr);
                     draw::roundedRect(cr, 14, 14, w - 28, h - 28, 22);
                     draw::setColor(cr, palette::kWhite);
                     cairo_set_line_width(cr, 3);
                     cairo_stroke(cr);
                     draw::star(cr, w - 30, 30, 16, 7, 5);
                     draw::setColor(cr, palette::kWhite);
                     cairo_fill(cr);
                 });
    // The selected look, drawn over the cell background and under the item; its check badge is a piece
    // of its own, drawn over the item so that no picture (a skin colour swatch fills the cell) hides it.
    writePicture(root, e + "bg_edititembox_prs.png", 184, 184, [](cairo_t* cr, double w, double h) {
        // The same rectangle as cellFrame's, with a 9 pixel stroke instead of 5. It reaches from
        // 0.5 to 9.5 pixels from the edge and so hides the cell's own border, while the 0.22 fill
        // lets the cell background show through.
        draw::roundedRect(cr, 5, 5, w - 10, h - 10, 30);
        draw::setColor(cr, palette::kPink, 0.22);
        cairo_fill_preserve(cr);
        draw::setColor(cr, palette::kPink);
        cairo_set_line_width(cr, 9);
        cairo_stroke(cr);
    });
    writePicture(root, e + "img_select_check.png", 48, 48, [](cairo_t* cr, double w, double h) {
        draw::ellipse(cr, w / 2, h / 2, 20, 20);
        draw::shape(cr, palette::kPink, 3);
        pictogram(cr, Icon::Check, w / 2, h / 2, 28, palette::kWhite);
    });
    // The cell of every category's "wear nothing" item: a soft crossed circle.
    writePicture(root, e + "img_wear_nothing.png", 120, 120, [](cairo_t* cr, double w, double h) {
        // Ring and slash are one path with one stroke, so the half-transparent grey does not
        // darken where they meet. The move_to starts a separate piece; without it a line would
        // join the end of the arc to the slash. The slash ends 32 across and 32 up or down from
        // the centre, about 45.3 away, which lands on the ring of radius 46.
        cairo_arc(cr, w / 2, h / 2, 46, 0, 2 * kPi);
        cairo_move_to(cr, w / 2 - 32, h / 2 + 32);
        cairo_line_to(cr, w / 2 + 32, h / 2 - 32);
        draw::setColor(cr, palette::kTextGreyLight, 0.55);
        cairo_set_line_width(cr, 10);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
    });
    // The random outfit button of the editor screen: a round button with a die.
    writeButton(root, e + "btn_random", 150, 150,
                [](cairo_t* cr, double w, double h) { roundButton(cr, w, h, palette::kBlue, Icon::Dice); });
    writePicture(root, e + "img_new_icon.png", 84, 52, [](cairo_t* cr, double w, double h) {
        // A radius of half the height makes the ends full half circles, so the badge is a pill.
        raisedFace(cr, 0, 0, w, h, h / 2, Rgb::bytes(240, 90, 110));
        text::Style style{text::Face::Latin, 28, palette::kWhite, palette::kPinkPressed, 1.5};
        text::drawCentred(cr, "NEW", style, w / 2, h * 0.45);
    });
    // Colour buttons and the panel's sample box, tinted by the hair colour: a white round swatch.
    writeButton(root, e + "bg_color.png", e + "bg_color_prs.png", 130, 130,
                [](cairo_t* cr, double w, double h) {
                    // Inset by 4 on each side, the face is 122 x 122 with radius 61, which makes
                    // it a circle. It depends on w and h being equal. The near-white fill lets a
                    // tint come through almost unchanged.
                    raisedFace(cr, 4, 4, w - 8, h - 8, (w - 8) / 2, Rgb::bytes(252, 252, 252));
                });
}

void writeViewPieces(const std::filesystem::path& root) {
    const std::string v = kUi + "view/";
    const auto trashBar = [](cairo_t* cr, double w, double h) {
        scene::gradient(cr, 0, 0, w, h, Rgb::bytes(252, 214, 220), Rgb::bytes(246, 186, 196));
        draw::roundedRect(cr, 16, 14, w - 32, h - 28, 30);
        draw::setColor(cr, palette::kWhite, 0.9);
        const double dash[] = {18, 14};
        // The dash pattern, 18 drawn and 14 skipped, stays in the context until it is replaced. It
        // is therefore reset after this stroke, or later strokes, such as any in the pictogram,
        // would be dashed too.
        cairo_set_dash(cr, dash, 2, 0);
        cairo_set_line_width(cr, 5);
        cairo_stroke(cr);
        cairo_set_dash(cr, nullptr, 0, 0);
        raisedPictogram(cr, Icon::Trash, w / 2, h / 2, 92, palette::kWhite, palette::kPinkPressed);
    };
    writeButton(root, v + "btn_deletebar", 1242, 175, trashBar);
    writePicture(root, v + "bg_chracterstickerbox.png", 368, 414, [](cairo_t* cr, double w, double h) {
        panel(cr, 4, 4, w - 8, h - 8, 44, palette::kWhite, Rgb::bytes(240, 196, 204), 6);
        // The path becomes a clip, so the gradient over the whole canvas appears just inside the
        // rounded inner area and leaves the panel's border alone. The restore lifts the clip again
        // before the floor shadow is drawn.
        draw::roundedRect(cr, 14, 14, w - 28, h - 28, 36);
        cairo_save(cr);
        cairo_clip(cr);
        scene::gradient(cr, 0, 0, w, h, Rgb::bytes(255, 250, 246), Rgb::bytes(253, 232, 236));
        cairo_restore(cr);
        // A faint ellipse near the bottom, like a shadow on a floor, which comes after the
        // gradient so as not to be painted over.
        draw::ellipse(cr, w / 2, h - 30, w * 0.3, 14);
        draw::setColor(cr, palette::kPink, 0.18);
        cairo_fill(cr);
    });
    writeButton(root, v + "btn_plus", 200, 200, [](cairo_t* cr, double w, double h) {
        roundButton(cr, w, h, palette::kPink, Icon::Plus, 0.5);
    });
    writeButton(root, v + "btn_delete", 150, 150, [](cairo_t* cr, double w, double h) {
        roundButton(cr, w, h, tone::kPeach, Icon::Trash, 0.5);
    });
    writeButton(root, v + "btn_revise", 150, 150, [](cairo_t* cr, double w, double h) {
        roundButton(cr, w, h, palette::kBlue, Icon::Pencil, 0.52);
    });
    writePicture(root, v + "bg_namebar.png", 340, 66,
                 [](cairo_t* cr, double w, double h) { raisedFace(cr, 0, 0, w, h, h / 2, palette::kPink); });
    // The capture pieces live in a folder inside view, so their paths begin with
    // texture/ui/view/capture/.
    const std::string c = v + "capture/";
    writeButton(root, c + "btn_frame_1", 240, 104, [](cairo_t* cr, double w, double h) {
        pillButton(cr, w, h, tone::kMint, "1:1", text::Face::Latin, 44, Icon::FrameSquare);
    });
    writeButton(root, c + "btn_frame_2", 240, 104, [](cairo_t* cr, double w, double h) {
        pillButton(cr, w, h, tone::kLilac, "FULL", text::Face::Latin, 44, Icon::FrameFull);
    });
    writeButton(root, c + "btn_screenshot", 120, 120, [](cairo_t* cr, double w, double h) {
        roundButton(cr, w, h, palette::kPink, Icon::Camera, 0.56);
    });
    writeButton(root, c + "btn_share", 120, 120, [](cairo_t* cr, double w, double h) {
        roundButton(cr, w, h, palette::kBlue, Icon::Share, 0.5);
    });
}

void writeTouchEffect(const std::filesystem::path& root) {
    // Six frames of a burst: a ring that widens and fades, with sparkles flying out.
    for (int i = 0; i < 6; ++i) {
        writePicture(root, "texture/effect/touch/touch_effect_" + std::to_string(i) + ".png", 160, 160,
                     [i](cairo_t* cr, double w, double h) {
                         // Progress through the burst, from 0 in the first frame to 1 in the
                         // sixth. The divisor is the frame count less one and has to follow it;
                         // written as a whole number, it would give 0 for each frame but the last.
                         const double t = i / 5.0;
                         const double fade = 1.0 - t * 0.85;
                         draw::ellipse(cr, w / 2, h / 2, 18 + 44 * t, 18 + 44 * t);
                         draw::setColor(cr, palette::kWhite, 0.9 * fade);
                         cairo_set_line_width(cr, 7 - 4 * t);
                         cairo_stroke(cr);
                         for (int k = 0; k < 6; ++k) {
                             // Six directions 60 degrees apart, turned by 0.3 radians so that no
                             // sparkle lies exactly on an axis.
                             const double a = k * kPi / 3 + 0.3;
                             // The distance grows from 22 to 72. In the last frame the sparkle's
                             // size is 7, so it reaches at most 79 from the centre, just inside
                             // the 80 pixel half width. A longer flight needs a larger canvas.
                             const double d = 22 + 50 * t;
                             const Rgb c = k % 2 ? palette::kGold.lighter(0.3) : palette::kPink.lighter(0.3);
                             draw::star(cr, w / 2 + d * std::cos(a), h / 2 + d * std::sin(a), 13 - 6 * t,
                                        4 - 2 * t, 4);
                             draw::setColor(cr, c, fade);
                             cairo_fill(cr);
                         }
                         // The middle sparkle shrinks from 24 to 2, and its inner size from 7 to
                         // 1. The added constants keep it from collapsing to nothing at t = 1.
                         draw::star(cr, w / 2, h / 2, 22 * (1 - t) + 2, 6 * (1 - t) + 1, 4);
                         draw::setColor(cr, palette::kWhite, fade);
                         cairo_fill(cr);
                     });
    }
}

}  // namespace assetgen::ui
