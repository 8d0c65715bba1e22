// The shared buttons and panels (texture/share) and the colour-panel pieces (texture/shop).
#include <string>
#include <utility>

#include "Draw.h"
#include "interface/Faces.h"
#include "interface/Groups.h"
#include "interface/Picture.h"

namespace assetgen::ui {

namespace {
const std::string kShare = "texture/share/";
const std::string kShop = "texture/shop/";

// A tintable piece: white with light grey shading and a grey outline, so any tint shows its shape.
void tintableFace(cairo_t* cr, double x, double y, double w, double h, double r) {
    raisedFace(cr, x, y, w, h, r, Rgb::bytes(250, 250, 250));
}

void cornerHeart(cairo_t* cr, double cx, double cy, double size) {
    draw::heart(cr, cx, cy, size);
    draw::shape(cr, palette::kPink, 3);
}
}  // namespace

void writeShareButtons(const std::filesystem::path& root) {
    const struct {
        const char* name;
        Rgb fill;
        Icon icon;
        int side;
    } round[] = {
        {"btn_save", palette::kPink, Icon::Check, 150}, {"btn_setting", palette::kBlue, Icon::Gear, 150},
        {"btn_reset", tone::kPeach, Icon::Reset, 150},  {"btn_camera", palette::kPink, Icon::Camera, 150},
        {"btn_x", tone::kGreyBlue, Icon::Cross, 150},   {"btn_insta", tone::kLilac, Icon::PhotoCamera, 96},
        {"btn_twitter", tone::kSky, Icon::Bird, 96},
    };
    for (const auto& b : round) {
        writeButton(root, kShare + b.name, b.side, b.side,
                    [&](cairo_t* cr, double w, double h) { roundButton(cr, w, h, b.fill, b.icon); });
    }
    // Undo and redo: smaller round buttons, with a greyed picture for when there is nothing to take back.
    for (const auto& [name, icon] : {std::pair{"btn_undo", Icon::Undo}, std::pair{"btn_redo", Icon::Redo}}) {
        constexpr int kSide = 130;
        writeButton(root, kShare + name, kSide, kSide, [icon = icon](cairo_t* cr, double w, double h) {
            roundButton(cr, w, h, tone::kLilac, icon);
        });
        // As tall as the two others, so that the button keeps its place when it turns grey.
        writePicture(root, kShare + name + "_dis.png", kSide, kSide + kPressShift,
                     [icon = icon](cairo_t* cr, double, double) {
                         roundButton(cr, kSide, kSide, tone::kPaleGrey.darker(0.15), icon);
                     });
    }
    const struct {
        const char* name;
        Rgb fill;
        Icon icon;
    } square[] = {{"btn_sound", palette::kPink, Icon::Note},
                  {"btn_sfx", palette::kBlue, Icon::Speaker},
                  {"btn_exit", tone::kPeach, Icon::Exit}};
    for (const auto& b : square) {
        writeButton(root, kShare + b.name, 240, 240, [&](cairo_t* cr, double w, double h) {
            raisedFace(cr, 0, 0, w, h, 60, b.fill);
            raisedPictogram(cr, b.icon, w / 2, h * 0.46, w * 0.5, palette::kWhite, b.fill.darker(0.3));
        });
    }
    // Tinted by the screens (pink yes, blue no), so drawn white.
    writePicture(root, kShare + "btn_popupbutton.png", 420, 174,
                 [](cairo_t* cr, double w, double h) { tintableFace(cr, 0, 0, w, h - 4, 62); });
    // The lower/raise control: a tab on top of the category strip and a chevron button on it.
    writePicture(root, kShare + "bg_updownbtn.png", 260, 66, [](cairo_t* cr, double w, double h) {
        cairo_move_to(cr, 2, h);
        cairo_line_to(cr, 2, 30);
        cairo_arc(cr, 32, 30, 30, 3.14159, 4.71239);
        cairo_line_to(cr, w - 32, 0 + 0);
        cairo_arc(cr, w - 32, 30, 30, 4.71239, 6.28318);
        cairo_line_to(cr, w - 2, h);
        cairo_close_path(cr);
        draw::setColor(cr, Rgb::bytes(252, 226, 230));
        cairo_fill_preserve(cr);
        draw::outline(cr, palette::kPink, 3, 0.05);
        cairo_new_path(cr);
    });
    writeButton(root, kShare + "btn_down", 130, 54, [](cairo_t* cr, double w, double h) {
        raisedFace(cr, 0, 0, w, h, h / 2, palette::kPink);
        raisedPictogram(cr, Icon::ChevronDown, w / 2, h * 0.46, h * 0.66, palette::kWhite,
                        palette::kPinkPressed);
    });
    // The slider knob under the line (tinted near black): a rounded arrow pointing up.
    writePicture(root, kShare + "arrowbtn.png", 60, 52, [](cairo_t* cr, double w, double h) {
        cairo_move_to(cr, w / 2, 4);
        cairo_line_to(cr, w - 5, h - 8);
        cairo_line_to(cr, 5, h - 8);
        cairo_close_path(cr);
        draw::setColor(cr, palette::kWhite);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_set_line_width(cr, 8);
        cairo_stroke_preserve(cr);
        cairo_fill(cr);
    });
}

void writeSharePanels(const std::filesystem::path& root) {
    writePicture(root, kShare + "pixel.png", 4, 4, [](cairo_t* cr, double w, double h) {
        draw::setColor(cr, palette::kWhite);
        cairo_rectangle(cr, 0, 0, w, h);
        cairo_fill(cr);
    });
    writePicture(root, kShare + "img_popup_base.png", 1040, 920, [](cairo_t* cr, double w, double h) {
        panel(cr, 8, 24, w - 16, h - 32, 70, palette::kCream, palette::kPink, 10);
        draw::roundedRect(cr, 40, 56, w - 80, h - 96, 48);
        draw::setColor(cr, palette::kPink, 0.35);
        const double dash[] = {14, 12};
        cairo_set_dash(cr, dash, 2, 0);
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
        cairo_set_dash(cr, nullptr, 0, 0);
        cornerHeart(cr, w / 2, 28, 56);
    });
    // The settings panel, centred on the screen: the privacy button sits 700 above its middle, the
    // three sound and exit buttons 250 above it and the close button near its bottom edge.
    writePicture(root, kShare + "img_setting_background.png", 1000, 1760,
                 [](cairo_t* cr, double w, double h) {
                     panel(cr, 8, 8, w - 16, h - 16, 70, palette::kCream, palette::kPink, 10);
                     draw::roundedRect(cr, 90, 26, w - 180, 64, 32);
                     draw::shape(cr, palette::kPink, 4);
                     pictogram(cr, Icon::Gear, w / 2, 58, 46, palette::kWhite);
                     // A soft tray behind the three round buttons.
                     draw::roundedRect(cr, 60, h / 2 - 250 - 170, w - 120, 340, 60);
                     draw::setColor(cr, Rgb::bytes(252, 228, 232));
                     cairo_fill(cr);
                     draw::sparkles(cr, 100, h / 2 - 60, w - 200, 180, 8, 4, 22);
                     // A sleepy moon over clouds fills the lower half above the close button.
                     pictogram(cr, Icon::Moon, w / 2, h / 2 + 330, 300, palette::kGold.lighter(0.55));
                     for (int i = 0; i < 5; ++i) {
                         draw::ellipse(cr, 150 + i * 175, h - 330 + (i % 2) * 30, 130, 70);
                     }
                     draw::setColor(cr, palette::kWhite);
                     cairo_fill(cr);
                     draw::roundedRect(cr, 30, h - 320, w - 60, 220, 40);
                     draw::setColor(cr, palette::kWhite);
                     cairo_fill(cr);
                 });
}

void writeShop(const std::filesystem::path& root) {
    writeButton(root, kShop + "btn_color_palette", 190, 190, [](cairo_t* cr, double w, double h) {
        raisedFace(cr, 0, 0, w, h, w / 2, palette::kWhite.darker(0.02));
        pictogram(cr, Icon::Palette, w / 2, h * 0.46, w * 0.62, Rgb::bytes(236, 200, 160));
    });
    writeButton(root, kShop + "btn_x", 170, 170,
                [](cairo_t* cr, double w, double h) { roundButton(cr, w, h, palette::kPink, Icon::Cross); });
    writePicture(root, kShop + "gachabg.png", 1000, 1160, [](cairo_t* cr, double w, double h) {
        panel(cr, 8, 8, w - 16, h - 16, 70, palette::kCream, palette::kBlue, 10);
        draw::roundedRect(cr, 40, 40, w - 80, 290, 50);
        draw::setColor(cr, palette::kWhite, 0.8);
        cairo_fill(cr);
        draw::sparkles(cr, 60, 40, w - 120, 280, 8, 9, 20);
    });
}

}  // namespace assetgen::ui
