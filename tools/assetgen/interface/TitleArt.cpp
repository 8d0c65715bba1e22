// The title screen and the splash: a moonlit pastel sky, the localised logo and the buttons.
#include <algorithm>
#include <string>

#include "Draw.h"
#include "backgrounds/Scenery.h"
#include "interface/Faces.h"
#include "interface/Groups.h"
#include "interface/Picture.h"

namespace assetgen::ui {

namespace {
// kNightTop, kDusk and kMoonLight also colour the app icon further down, and kMoonLight tints the
// logo's moon, so changing one of them alters more than the title sky.
const Rgb kNightTop = Rgb::bytes(150, 140, 215);
const Rgb kDusk = Rgb::bytes(246, 184, 206);
const Rgb kHorizon = Rgb::bytes(255, 222, 204);
const Rgb kMoonLight = Rgb::bytes(255, 246, 200);

// The sky, moon and hills shared by the title background and the splash.
void dreamSky(cairo_t* cr, double w, double h) {
    // Painted back to front: each later call covers what is already there, so the gradient has to
    // come first and the hills last.
    scene::gradient3(cr, 0, 0, w, h, kNightTop, kDusk, kHorizon);
    // The star count follows the picture's area, which keeps the density the same at another size.
    // At 621 x 1104 it is 685584 / 2600, cut to 263, spread over the top 55% of the height.
    scene::stars(cr, 0, 0, w, h * 0.55, static_cast<int>(w * h / 2600), 17, palette::kWhite);
    scene::moon(cr, w * 0.78, h * 0.3, w * 0.11, kMoonLight);
    scene::cloud(cr, w * 0.2, h * 0.42, w * 0.36, palette::kWhite, 0.8);
    scene::cloud(cr, w * 0.82, h * 0.5, w * 0.28, palette::kWhite, 0.7);
    // The second range starts lower (0.8 of the height against 0.72) and is drawn later, so it
    // overlaps the first and reads as the nearer one.
    scene::hills(cr, w, h, h * 0.72, h * 0.025, Rgb::bytes(196, 170, 226), 5);
    scene::hills(cr, w, h, h * 0.8, h * 0.02, Rgb::bytes(244, 170, 190), 9);
}

// Matches the Painter signature, so it is handed to writePicture as it is. Positions and shape
// sizes are fractions of w and h; the line widths are fixed pixels and would look thinner on a
// larger canvas.
void titleBackground(cairo_t* cr, double w, double h) {
    dreamSky(cr, w, h);
    // A little stage on the hills where the start buttons sit.
    draw::ellipse(cr, w / 2, h * 0.9, w * 0.46, h * 0.05);
    draw::shape(cr, palette::kCream, 3);
    // This smaller ellipse sits a little higher than the cream one (0.885 against 0.9 of the
    // height), so more of the cream shows below it and gives the stage a front edge.
    draw::ellipse(cr, w / 2, h * 0.885, w * 0.4, h * 0.03);
    draw::setColor(cr, Rgb::bytes(255, 232, 214));
    cairo_fill(cr);
    scene::garland(cr, 0, h * 0.6, w, h * 0.58, h * 0.05, 3);
}

// The texts and font for one language's logo. The suffix goes into the file name and is empty for
// Korean. The face applies to the title alone: logo() draws the subtitle with the Latin face, so a
// subtitle has to stay in characters that face covers.
struct Logo {
    std::string suffix;
    std::string title;
    std::string subtitle;
    text::Face face;
};

// Lays out the logo from the canvas height, with widths taken from w. On the 1000 x 420 canvas the
// title starts at size 176.4 and is then limited to an ink width of 760. The plate goes down first
// and the words last, so the moon and star never cover a letter.
void logo(cairo_t* cr, double w, double h, const Logo& l) {
    draw::ellipse(cr, w / 2, h * 0.5, w * 0.48, h * 0.42);
    draw::setColor(cr, palette::kWhite, 0.35);
    cairo_fill(cr);
    pictogram(cr, Icon::Moon, w * 0.12, h * 0.3, h * 0.3, kMoonLight.darker(0.05));
    draw::star(cr, w * 0.9, h * 0.26, h * 0.09, h * 0.04, 5);
    draw::shape(cr, palette::kGold, 3);
    text::Style big{l.face, h * 0.42, palette::kWhite, palette::kPink.darker(0.15), h * 0.035};
    // Fitting comes before the shadow style is copied, so the shadow and the title share one size.
    // Fitted separately or later, their letters would no longer line up.
    big = text::fitted(cr, l.title, big, w * 0.76);
    text::Style shadow = big;
    // With fill and outline in the same colour the text becomes a solid silhouette, as wide as the
    // outlined title. It is drawn first and 10.5 pixels lower (0.025 of 420), so just its lower
    // edge shows under the title.
    shadow.fill = shadow.outline = palette::kPinkPressed;
    text::drawCentred(cr, l.title, shadow, w / 2, h * 0.44 + h * 0.025);
    text::drawCentred(cr, l.title, big, w / 2, h * 0.44);
    // The subtitle is not passed through fitted(), so a longer one would run wider instead of
    // shrinking.
    text::Style small{text::Face::Latin, h * 0.12, palette::kBlue.darker(0.1), palette::kWhite, h * 0.012};
    text::drawCentred(cr, l.subtitle, small, w / 2, h * 0.8);
}
}  // namespace

void writeTitleBackground(const std::filesystem::path& root) {
    writePicture(root, "texture/title/img_title_newnew.png", 621, 1104, titleBackground);
}

void writeTitleLogos(const std::filesystem::path& root) {
    const Logo logos[] = {
        {"", "루나덱스", "LUNADEX  DRESS-UP", text::Face::Korean},
        {"_us", "Lunadex", "DRESS-UP  STUDIO", text::Face::Latin},
        {"_jp", "ルナデックス", "LUNADEX  DRESS-UP", text::Face::Japanese},
    };
    for (const Logo& l : logos) {
        // Gives img_title_logo.png, img_title_logo_us.png and img_title_logo_jp.png, on canvases
        // of one size.
        writePicture(root, "texture/title/img_title_logo" + l.suffix + ".png", 1000, 420,
                     [&](cairo_t* cr, double w, double h) { logo(cr, w, h, l); });
    }
}

void writeTitleButtons(const std::filesystem::path& root) {
    const std::string t = "texture/title/";
    const struct {
        const char* suffix;
        const char* label;
        text::Face face;
    } starts[] = {{"", "시작", text::Face::Korean},
                  {"_us", "START", text::Face::Latin},
                  {"_jp", "スタート", text::Face::Japanese}};
    for (const auto& s : starts) {
        // Both names are spelled out because the language suffix follows "_prs": the English pair
        // is btn_start_us.png and btn_start_prs_us.png. The short writeButton would name the
        // pressed one btn_start_us_prs.png.
        writeButton(root, t + "btn_start" + s.suffix + ".png", t + "btn_start_prs" + s.suffix + ".png", 440,
                    200, [&](cairo_t* cr, double w, double h) {
                        pillButton(cr, w, h, palette::kPink, s.label, s.face, 96);
                    });
    }
    writeButton(root, t + "btn_tiravine", 440, 200, [](cairo_t* cr, double w, double h) {
        pillButton(cr, w, h, palette::kBlue, "TIRAVINE", text::Face::Latin, 64, Icon::Hash);
    });
    // The painter receives the 200 x 200 face size, without the kPressShift spare rows. The
    // pictogram's centre at 0.46 of the height is therefore y = 92, 8 pixels above the middle.
    writeButton(root, t + "btn_title_insta", 200, 200, [](cairo_t* cr, double w, double h) {
        raisedFace(cr, 0, 0, w, h, 56, tone::kLilac.mix(palette::kPink, 0.4));
        raisedPictogram(cr, Icon::PhotoCamera, w / 2, h * 0.46, w * 0.52, palette::kWhite,
                        tone::kLilac.darker(0.3));
    });
    writeButton(root, t + "btn_title_twitter", 200, 200, [](cairo_t* cr, double w, double h) {
        raisedFace(cr, 0, 0, w, h, 56, tone::kSky);
        raisedPictogram(cr, Icon::Bird, w / 2, h * 0.46, w * 0.56, palette::kWhite, tone::kSky.darker(0.3));
    });
    writeButton(root, t + "btn_quorvelmall.png", t + "btn_quorvelmall_prs.png", 380, 150,
                [](cairo_t* cr, double w, double h) {
                    pillButton(cr, w, h, tone::kMint, "쿼벨몰", text::Face::Korean, 62, Icon::Bag);
                });
    writeButton(root, t + "btn_quorvelmall_us.png", t + "btn_quorvelmall_prs_us.png", 380, 150,
                [](cairo_t* cr, double w, double h) {
                    pillButton(cr, w, h, tone::kMint, "SHOP", text::Face::Latin, 62, Icon::Bag);
                });
    // Here the language is part of the base name, so the short form fits and the pressed picture
    // becomes btn_webtoon_kr_prs.png.
    writeButton(root, t + "btn_webtoon_kr", 360, 150, [](cairo_t* cr, double w, double h) {
        pillButton(cr, w, h, tone::kLilac, "웹툰", text::Face::Korean, 62, Icon::Book);
    });
    writeButton(root, t + "btn_webtoon_eng", 360, 150, [](cairo_t* cr, double w, double h) {
        pillButton(cr, w, h, tone::kLilac, "COMICS", text::Face::Latin, 56, Icon::Book);
    });
    // Buttons to the maker's other apps: rounded app icons.
    const struct {
        Rgb fill;
        Icon icon;
    } apps[] = {{tone::kPeach, Icon::Paw}, {tone::kMint, Icon::Heart}, {tone::kLilac, Icon::Star}};
    // The position in apps is the number in the file name: the paw is btn_app_0, the heart
    // btn_app_1, the star btn_app_2. Reordering the rows swaps the pictures behind those names,
    // and a new row also needs a higher loop bound.
    for (int i = 0; i < 3; ++i) {
        writeButton(root, t + "btn_app_" + std::to_string(i), 180, 180, [&](cairo_t* cr, double w, double h) {
            raisedFace(cr, 0, 0, w, h, 48, apps[i].fill);
            raisedPictogram(cr, apps[i].icon, w / 2, h * 0.46, w * 0.54, palette::kWhite,
                            apps[i].fill.darker(0.3));
        });
    }
}

void writeAppIcon(const std::filesystem::path& root) {
    // The moon of the title on a rounded pink face, drawn at each size rather than scaled, so small
    // sizes stay crisp. "icon/lunadex.png" is the window's; the sized ones go to the desktop's icon theme.
    const auto icon = [](cairo_t* cr, double w, double h) {
        const double r = w * 0.22;
        draw::roundedRect(cr, w * 0.04, h * 0.04, w * 0.92, h * 0.92, r);
        cairo_pattern_t* face = cairo_pattern_create_linear(0, 0, 0, h);
        const Rgb top = kNightTop, bottom = kDusk;
        cairo_pattern_add_color_stop_rgb(face, 0, top.r, top.g, top.b);
        cairo_pattern_add_color_stop_rgb(face, 1, bottom.r, bottom.g, bottom.b);
        // The context takes its own reference to the pattern, so destroying it after the fill just
        // gives up the one held here.
        cairo_set_source(cr, face);
        cairo_fill(cr);
        cairo_pattern_destroy(face);
        pictogram(cr, Icon::Moon, w * 0.46, h * 0.5, h * 0.5, kMoonLight);
        draw::star(cr, w * 0.72, h * 0.3, h * 0.12, h * 0.05, 5);
        // The width scales with the icon but stops at one pixel: 256 / 96 gives about 2.7, while
        // 16 / 96 would give 0.17 and the star's outline would all but vanish. The floor applies
        // below 96 pixels.
        draw::shape(cr, palette::kGold, std::max(1.0, w / 96));
    };
    writePicture(root, "icon/lunadex.png", 256, 256, icon);
    // The size is a folder name, as in icon/hicolor/48/lunadex.png.
    for (int size : {16, 24, 32, 48, 64, 128, 256, 512}) {
        writePicture(root, "icon/hicolor/" + std::to_string(size) + "/lunadex.png", size, size, icon);
    }
}

// Builds its own cream sky instead of calling dreamSky, so changes to the title's sky do not reach
// the splash.
void writeSplash(const std::filesystem::path& root) {
    // Half the design size, drawn at scale 2 like the title's background: the first frame of a launch
    // decodes and uploads a quarter of the pixels. Sizes below are in design units, halved with the rest.
    writePicture(root, "texture/splash.png", 621, 1104, [](cairo_t* cr, double w, double h) {
        // The scale and the two doublings belong together: 621 x 1104 pixels become 1242 x 2208
        // units, which still cover the canvas exactly. Changing one without the other would leave
        // part of it unpainted or push the drawing off the edge.
        cairo_scale(cr, 0.5, 0.5);
        w *= 2;
        h *= 2;
        scene::gradient3(cr, 0, 0, w, h, palette::kCream, Rgb::bytes(255, 228, 232), palette::kCream);
        scene::stars(cr, 0, 0, w, h, 120, 23, palette::kGold.lighter(0.3));
        scene::moon(cr, w / 2, h * 0.42, w * 0.16, palette::kGold.lighter(0.25));
        text::Style name{text::Face::Latin, 150, palette::kPink, palette::kWhite, 6};
        text::drawCentred(cr, "QUORVEL", name, w / 2, h * 0.6);
        // A width of 0 turns the outline off; the white before it merely fills the position in the
        // initialiser.
        text::Style sub{text::Face::Latin, 54, palette::kTextGreyLight, palette::kWhite, 0};
        text::drawCentred(cr, "presents  Lunadex", sub, w / 2, h * 0.66);
    });
}

}  // namespace assetgen::ui
