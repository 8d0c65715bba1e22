// Automation scripts for whole journeys by touch: into the game, a new character dressed in every
// category, a scene composed from every palette tab with typed texts, and both capture frames.
//
// Positions are design units, origin bottom left. Tab strips sit at y 616.5 with tabs 185 apart from x 92.5;
// grid cells are 196 apart from x 137, the first row at y 407.
#pragma once

#include <sstream>
#include <string>
#include <vector>

namespace journeys {

constexpr double kTabY = 616.5;
constexpr double kFirstRowY = 407;

inline double tabX(int shownIndex) { return 92.5 + 185 * shownIndex; }
inline double cellX(int column) { return 137 + 196 * column; }

class ScriptText {
public:
    ScriptText& line(const std::string& text) {
        out_ << text << "\n";
        return *this;
    }
    ScriptText& tap(double x, double y, double settle = 0.1) {
        out_ << "tap " << x << " " << y << "\nwait " << settle << "\n";
        return *this;
    }
    // A finger laid down, moved in four steps and held still before it lifts: the scroll view moves by
    // exactly the distance, with no fling.
    ScriptText& slide(double x1, double y1, double x2, double y2) {
        out_ << "down " << x1 << " " << y1 << "\n";
        for (int step = 1; step <= 4; ++step) {
            out_ << "move " << x1 + (x2 - x1) * step / 4 << " " << y1 + (y2 - y1) * step / 4 << "\n";
        }
        out_ << "wait 0.2\nup " << x2 << " " << y2 << "\nwait 0.3\n";
        return *this;
    }
    // A sticker dragged from `from` to `to`.
    ScriptText& drag(double x1, double y1, double x2, double y2) {
        out_ << "drag " << x1 << " " << y1 << " " << x2 << " " << y2 << " 0.4\nwait 0.4\n";
        return *this;
    }
    // A tap on a text sticker, then `text` typed into its entry and confirmed.
    ScriptText& enterText(double x, double y, const std::string& text) {
        out_ << "tap " << x << " " << y << "\nuntil SpeechBubbleStrChangeUi 2\nwait 0.3\ntype " << text
             << "\nkey Return\nwait 0.5\n";
        return *this;
    }
    std::string str() const { return out_.str(); }

private:
    std::ostringstream out_;
};

// From launch to the view screen: the title is built once the consent flow has ended.
inline std::string intoTheGame() {
    return ScriptText()
        .line("until otherApps 15")
        .line("wait 0.5")
        .tap(351, 240)  // play
        .line("until ViewLayer 5")
        .line("wait 1")
        .str();
}

enum class HairColour { Untouched, Preset5, CustomRgb };

// The editor's 18 tabs in the order of the strip: edit part type of each.
inline const std::vector<int>& editTabTypes() {
    static const std::vector<int> types = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 17, 13, 14, 15, 16};
    return types;
}

inline bool isMultiChoice(int type) { return type == 11 || type == 17; }

// A new character from the plus button of the character list: in every category the item in grid cell
// `cell` of the first row, and for the two accessory lines the next cell too (worn at once); the hair
// colour as asked; then saved.
inline std::string dressNewCharacter(int cell, HairColour colour) {
    ScriptText s;
    s.tap(233, 314.5).line("until EditLayer 5").line("wait 1");
    // The editor opens where it was last left: the strip goes back to its left end first.
    s.slide(100, kTabY, 1150, kTabY).slide(100, kTabY, 1150, kTabY);
    // The strip is 18 tabs wide and shows seven: it is slid by 740 (four tabs) before tab 7, by 740 before
    // tab 11 and by 608 (to its right end) before tab 15.
    double offset = 0;
    for (int tab = 0; tab < 18; ++tab) {
        if (tab == 7 || tab == 11 || tab == 15) {
            const double by = tab == 15 ? 608 : 740;
            s.slide(1100, kTabY, 1100 - by, kTabY);
            offset += by;
        }
        s.tap(tabX(tab) - offset, kTabY).tap(cellX(cell), kFirstRowY);
        const int type = editTabTypes()[tab];
        if (isMultiChoice(type)) s.tap(cellX(cell + 1), kFirstRowY);
        if (type == 1 && colour == HairColour::Preset5) s.tap(694.68, 891.5);
        if (type == 1 && colour == HairColour::CustomRgb) {
            // Preset 5 (101, 85, 77), then the palette: the red knob 300 units right, and O.
            s.tap(694.68, 891.5)
                .tap(1118, 834)
                .line("until SelectRGBPanel 1")
                .line("drag 558.6 1159 858.6 1159 0.5")
                .tap(361, 704, 0.3);
        }
    }
    // Save, yes; then the slide back and the loading overlay.
    return s.tap(1154, 1876).line("until YesNoConfirmPopUpUi 2").tap(361, 769, 3).str();
}

// A text sticker of the stored scene: where it is and what is typed on it.
struct TextOnSticker {
    double x, y;
    std::string text;
};

// A sticker from a palette tab (shown index), grid cell, dragged from where it appears to (x, y).
struct PaletteSticker {
    int tab, cell;
    double x, y;
    std::string text;  // typed right after it appears; empty for pictures
};

// New stickers appear at the screen centre (621, 1104) once another was picked; a character's body stands on
// its position, its touch area 25 to 575 above it.
inline std::string composeScene(const std::vector<TextOnSticker>& storedPlates, int background,
                                const std::vector<PaletteSticker>& items) {
    ScriptText s;
    s.line(intoTheGame());
    for (const TextOnSticker& plate : storedPlates) s.enterText(plate.x, plate.y, plate.text);
    s.tap(tabX(1), kTabY, 0.3).tap(cellX(background), kFirstRowY, 0.5);
    // The character list: the plus button, then the newest slot first, three to a row; slot 1 is on the
    // second row, slid into view.
    s.tap(tabX(0), kTabY, 0.3);
    s.tap(621, 314.5, 0.3).drag(621, 1300, 250, 956);   // slot 3, to stand at (250, 760)
    s.tap(1009, 314.5, 0.3).drag(621, 1300, 621, 956);  // slot 2, at (621, 760)
    s.slide(621, 21, 621, 520);
    s.tap(233, 314.5, 0.3).drag(621, 1300, 990, 956);  // slot 1, at (990, 760)
    for (const PaletteSticker& item : items) {
        s.tap(tabX(item.tab), kTabY, 0.3).tap(cellX(item.cell), kFirstRowY, 0.3);
        if (!item.text.empty()) s.enterText(621, 1104, item.text);
        s.drag(621, 1104, item.x, item.y);
    }
    return s.str();
}

// The camera, a square screenshot, the frame toggled, a full screenshot (the second capture asks to rate
// the app: no), the full frame shared, closed.
inline std::string captureBothFrames() {
    return ScriptText()
        .tap(88, 774)
        .line("until CaptureViewLayer 5")
        .line("wait 0.3")
        .tap(556, 190, 0.5)
        .tap(621, 340, 0.3)
        .tap(556, 190, 0.5)
        .line("until YesNoConfirmPopUpUi 2")
        .tap(881, 769, 0.5)
        .tap(686, 190, 0.5)
        .tap(1154, 250, 0.5)
        .str();
}

}  // namespace journeys
