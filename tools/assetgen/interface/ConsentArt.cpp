// The consent popups' pieces (UserPrivacy): box, text frame and scroll bar in three parts each
// (one-pixel-tall middles that the popups stretch), the buttons, the notice picture and the spinner.
#include <cmath>
#include <string>

#include "Draw.h"
#include "interface/Faces.h"
#include "interface/Groups.h"
#include "interface/Picture.h"

namespace assetgen::ui {

namespace {
const std::string kDir = "UserPrivacy/";
constexpr double kPi = 3.14159265358979323846;
const Rgb kBorder = Rgb::bytes(214, 214, 220);
const Rgb kGreyButton = Rgb::bytes(176, 178, 186);

// A cap of a three-part column: the top `h` rows of a rounded box of width w and corner radius h,
// with a border of `line` pixels along the curve and the sides. The engine flips it for the bottom.
void cap(cairo_t* cr, double w, double h, double line, const Rgb& fill, const Rgb& border) {
    const double r = h;
    cairo_move_to(cr, 0, h + 1);
    cairo_arc(cr, r, r, r, kPi, 1.5 * kPi);
    cairo_arc(cr, w - r, r, r, 1.5 * kPi, 2 * kPi);
    cairo_line_to(cr, w, h + 1);
    cairo_close_path(cr);
    draw::setColor(cr, border);
    cairo_fill(cr);
    if (line <= 0) return;
    cairo_move_to(cr, line, h + 1);
    cairo_arc(cr, r, r, r - line, kPi, 1.5 * kPi);
    cairo_arc(cr, w - r, r, r - line, 1.5 * kPi, 2 * kPi);
    cairo_line_to(cr, w - line, h + 1);
    cairo_close_path(cr);
    draw::setColor(cr, fill);
    cairo_fill(cr);
}

// The matching one-pixel-tall middle: the border columns at both sides and the fill between.
void middle(cairo_t* cr, double w, double line, const Rgb& fill, const Rgb& border) {
    draw::setColor(cr, border);
    cairo_rectangle(cr, 0, 0, w, 1);
    cairo_fill(cr);
    draw::setColor(cr, fill);
    cairo_rectangle(cr, line, 0, w - 2 * line, 1);
    cairo_fill(cr);
}

void labelButton(const std::filesystem::path& root, const std::string& name, const std::string& label,
                 const Rgb& fill) {
    writePicture(root, kDir + name, 320, 110, [&](cairo_t* cr, double w, double h) {
        draw::roundedRect(cr, 3, 3, w - 6, h - 6, (h - 6) / 2);
        draw::fillShaded(cr, fill, 0.06);
        cairo_new_path(cr);
        text::Style style{text::Face::Latin, 40, palette::kWhite, fill, 0};
        style = text::fitted(cr, label, style, w - 60);
        text::drawCentred(cr, label, style, w / 2, h / 2);
    });
}
}  // namespace

void writeConsent(const std::filesystem::path& root) {
    const double line = 3;
    writePicture(root, kDir + "pop_box_round.png", 1004, 44,
                 [&](cairo_t* cr, double w, double h) { cap(cr, w, h, line, palette::kWhite, kBorder); });
    writePicture(root, kDir + "pop_box_mid.png", 1004, 1,
                 [&](cairo_t* cr, double w, double) { middle(cr, w, line, palette::kWhite, kBorder); });
    const Rgb textBack = Rgb::bytes(248, 248, 250);
    // 15 units tall: the popup's layout stretches the middle by 630 - 2 x 15 + 5, so that the frame
    // ends where the scroll view does.
    writePicture(root, kDir + "pop_scrollbox_round.png", 943, 15,
                 [&](cairo_t* cr, double w, double h) { cap(cr, w, h, 2, textBack, kBorder); });
    writePicture(root, kDir + "pop_scrollbox_mid.png", 943, 1,
                 [&](cairo_t* cr, double w, double) { middle(cr, w, 2, textBack, kBorder); });
    // Scroll bar pieces, tinted by the popup (grey track, yellow thumb): a white capsule 22 wide,
    // centred in the bar's 43-pixel column.
    writePicture(root, kDir + "pop_scroll_round.png", 43, 11, [](cairo_t* cr, double w, double h) {
        cairo_translate(cr, (w - 22) / 2, 0);
        cap(cr, 22, h, 0, palette::kWhite, palette::kWhite);
    });
    writePicture(root, kDir + "pop_scroll_mid.png", 43, 1, [](cairo_t* cr, double w, double) {
        draw::setColor(cr, palette::kWhite);
        cairo_rectangle(cr, (w - 22) / 2, 0, 22, 1);
        cairo_fill(cr);
    });
    // The agreement popup's left button answers "disagree" and its right button "agree", although
    // their files are named the other way round: the pictures say what the buttons do.
    labelButton(root, "pop_btn_agree.png", "DISAGREE", kGreyButton);
    labelButton(root, "pop_btn_disagree.png", "AGREE", palette::kConsentYellow);
    labelButton(root, "pop_btn_gotit.png", "GOT IT", kGreyButton);
    labelButton(root, "pop_btn_okay.png", "OK", palette::kConsentYellow);
    labelButton(root, "pop_btn_back_gray.png", "BACK", kGreyButton);
    // The notice picture (shown at twice its size): a gift with a heart, for "better rewards".
    writePicture(root, kDir + "pop_img_50.png", 230, 130, [](cairo_t* cr, double w, double h) {
        draw::ellipse(cr, w / 2, h - 14, 80, 10);
        draw::setColor(cr, kBorder, 0.6);
        cairo_fill(cr);
        draw::roundedRect(cr, w / 2 - 52, 46, 104, 72, 10);
        draw::shape(cr, palette::kConsentYellow, 3);
        draw::roundedRect(cr, w / 2 - 60, 32, 120, 24, 8);
        draw::shape(cr, palette::kConsentYellow.lighter(0.2), 3);
        cairo_rectangle(cr, w / 2 - 9, 32, 18, 86);
        draw::setColor(cr, palette::kPink);
        cairo_fill(cr);
        draw::heart(cr, w / 2, 24, 40);
        draw::shape(cr, palette::kPink, 3);
        draw::sparkles(cr, 10, 6, w - 20, h - 30, 6, 12, 14);
    });
    writePicture(root, kDir + "loading.png", 64, 64, [](cairo_t* cr, double w, double h) {
        for (int i = 0; i < 12; ++i) {
            const double a = i * kPi / 6;
            cairo_move_to(cr, w / 2 + 14 * std::cos(a), h / 2 + 14 * std::sin(a));
            cairo_line_to(cr, w / 2 + 26 * std::cos(a), h / 2 + 26 * std::sin(a));
            draw::setColor(cr, palette::kTextGreyLight, 0.15 + 0.85 * i / 11.0);
            cairo_set_line_width(cr, 6);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            cairo_stroke(cr);
        }
    });
    writePicture(root, kDir + "gdpr_btn.png", 220, 64, [](cairo_t* cr, double w, double h) {
        raisedFace(cr, 0, 0, w, h, h / 2, palette::kConsentYellow);
        pictogram(cr, Icon::Shield, 36, h * 0.46, 34, palette::kWhite);
        text::Style style{text::Face::Latin, 26, palette::kWhite, palette::kConsentYellow.darker(0.35), 1.5};
        text::drawCentred(cr, "PRIVACY", style, 128, h * 0.46);
    });
}

}  // namespace assetgen::ui
