// A seeded editing session for the crash runs: an automation script that adds, moves, reorders and deletes
// stickers on the view screen, takes canvas steps back and brings them again (Ctrl+Z, Ctrl+Shift+Z), makes,
// revises and deletes characters through the character list and the editor, and the scenes (sticker kinds
// and character count) that its finished operations leave.
#pragma once

#include <algorithm>
#include <cstdint>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "catalogue/ItemStatics.h"
#include "catalogue/ItemTypes.h"
#include "e2e/journeys/StoredState.h"

namespace crash {

// Design units of the view screen (origin bottom left): the play button of the title, the palette's tab
// strip and item grid, where a new sticker appears, and the trash bar over the tab strip.
constexpr float kPlayX = 351, kPlayY = 240;
constexpr float kTabY = 616;
constexpr float kFirstCellX = 135, kCellStepX = 196;
constexpr float kFirstRowY = 408, kRowStepY = 204;
constexpr float kSpawnX = 621, kSpawnY = 1104;
// A character sticker's touch area stands on its feet: its centre is this far above its position.
constexpr float kCharacterTouchLift = 300;
constexpr float kTrashY = 616;
// The character list: its tab, the plus button (place 0), the newest character (place 1) with its delete
// and revise buttons, and the step to the next place (the character before it).
constexpr float kCharacterTabX = 92.5f;
constexpr float kPlusX = 233, kListRowY = 324.5f;
constexpr float kNewestX = 621, kListStepX = 388;
constexpr float kNewestDeleteX = 491, kNewestReviseX = 751, kNewestButtonY = 464.5f;
// The editor: its tab strip (185 apart from 92.5), the first row of its item grid (196 apart from 137),
// the first row of hair colour presets (121.92 apart from 85.08), the palette button, the RGB panel's red
// knob and its O, the save button. Answers of the yes/no question.
constexpr float kEditTabY = 616.5f;
constexpr float kEditCellY = 407;
constexpr float kPresetY = 891.5f;
constexpr float kPaletteX = 1118, kPaletteY = 834;
constexpr float kRedKnobX = 558.6f, kRedKnobY = 1159;
constexpr float kRgbOkX = 361, kRgbOkY = 704;
constexpr float kSaveX = 1154, kSaveY = 1876;
constexpr float kYesX = 361, kNoX = 881, kAnswerY = 769;

struct Spot {
    float x, y;
};

// Places on the canvas far enough from each other, from the spawn point, from the buttons and from the
// trash bar that a touch there finds only the sticker put there (stickers' touch areas are at most about
// 400 x 400), and a sticker moved there never overlaps the bar.
inline const std::vector<Spot>& spots() {
    static const std::vector<Spot> all = {{170, 1050},  {170, 1450},  {170, 1850},
                                          {1070, 1050}, {1070, 1450}, {620, 1700}};
    return all;
}

struct Tab {
    int type;
    float x;
};

// Tabs whose items become picture or text stickers, with their x on the tab strip.
inline const std::vector<Tab>& stickerTabs() {
    static const std::vector<Tab> tabs = {{VIEW_OBJSTICKER, 462.5f},
                                          {VIEW_SPEECHBUBBLE, 647.5f},
                                          {VIEW_CORSALY, 832.5f},
                                          {VIEW_PETSTICKER, 1017.5f},
                                          {VIEW_CHRISTMASSTICKER, 1202.5f}};
    return tabs;
}

// What the store holds after a finished operation.
struct Scene {
    journeys::StickerKinds stickers;
    int characters = 0;
    bool operator==(const Scene& other) const {
        return stickers == other.stickers && characters == other.characters;
    }
};

inline std::string describe(const Scene& scene) {
    return journeys::describe(scene.stickers) + " and " + std::to_string(scene.characters) + " characters";
}

struct Session {
    std::string script;
    // The scene before the first operation and after each finished one.
    std::vector<Scene> scenes;
    int operations = 0;
    // The script writes mark-0.json after the launch and mark-<n>.json after the nth step of its loop.
    int marks = 0;
};

inline std::string launchLines() {
    std::ostringstream out;
    out << "wait 3\ntap " << kPlayX << " " << kPlayY << "\nwait 4\n";
    return out.str();
}

inline Session makeSession(uint32_t seed, int operations) {
    // The canvas's stickers in drawing order (a touched sticker goes on top).
    struct Live {
        int type, num;
        size_t spot;
        bool text;
    };
    // What a canvas step brings back: the stickers and the background item, and how many of the canvas's
    // own steps (scene writes that changed something) the operation took.
    struct Canvas {
        std::vector<Live> live;
        int bg;
    };
    struct Step {
        Canvas before;
        int steps;
    };
    // The canvas keeps this many steps.
    constexpr int kHistorySteps = 100;
    std::mt19937 random(seed);
    const auto pick = [&random](size_t n) { return std::uniform_int_distribution<size_t>(0, n - 1)(random); };
    std::vector<Live> live;
    std::vector<bool> taken(spots().size(), false);
    const auto freeSpot = [&]() {
        std::vector<size_t> free;
        for (size_t i = 0; i < taken.size(); ++i) {
            if (!taken[i]) free.push_back(i);
        }
        return free.empty() ? spots().size() : free[pick(free.size())];
    };
    int characters = 0;
    // The background item of the tab whose first items are backgrounds; -1: the stored default.
    int bg = -1;
    std::vector<Step> undoable, redoable;
    int undoableSteps = 0;
    const auto retake = [&](const Canvas& state) {
        live = state.live;
        bg = state.bg;
        std::fill(taken.begin(), taken.end(), false);
        for (const Live& l : live) taken[l.spot] = true;
    };
    const auto scene = [&live, &characters]() {
        Scene now;
        for (const Live& s : live) now.stickers.emplace_back(s.type, s.num);
        std::sort(now.stickers.begin(), now.stickers.end());
        now.characters = characters;
        return now;
    };

    Session session;
    std::ostringstream out;
    const auto tap = [&out](float x, float y, double wait) {
        out << "tap " << x << " " << y << "\nwait " << wait << "\n";
    };
    // A few changes in the editor, each written at once: tabs and cells of the first row, hair presets,
    // now and then a custom colour from the RGB panel. None changes the scene or the character count.
    const auto edit = [&]() {
        out << "until EditLayer 10\nwait 0.5\n";
        for (size_t n = 1 + pick(4); n > 0; --n) {
            const size_t what = pick(6);
            if (what < 3) {
                tap(92.5f + 185 * static_cast<float>(pick(7)), kEditTabY, 0.2);
                tap(137 + 196 * static_cast<float>(pick(6)), kEditCellY, 0.2);
            } else if (what < 5) {
                tap(277.5f, kEditTabY, 0.2);
                tap(85.08f + 121.92f * static_cast<float>(pick(8)), kPresetY, 0.2);
            } else {
                tap(277.5f, kEditTabY, 0.2);
                tap(kPaletteX, kPaletteY, 0);
                out << "until SelectRGBPanel 5\ndrag " << kRedKnobX << " " << kRedKnobY << " "
                    << kRedKnobX + 50 * static_cast<float>(1 + pick(6)) << " " << kRedKnobY << " 0.3\n";
                tap(kRgbOkX, kRgbOkY, 0.3);
            }
        }
    };
    // The save button's question answered; then back on the view screen, its list built again.
    const auto answer = [&](bool keep) {
        tap(kSaveX, kSaveY, 0);
        out << "until YesNoConfirmPopUpUi 5\nwait 0.3\n";
        tap(keep ? kYesX : kNoX, kAnswerY, 2.5);
    };

    // A tree dump after the launch and after each operation marks how far a run has got, so that kills can
    // be spread over the operations whatever the machine's speed.
    const auto mark = [&]() { out << "dump mark-" << session.marks++ << ".json\n"; };
    out << "# crash session, seed " << seed << "\n" << launchLines();
    session.scenes.push_back(scene());
    mark();
    for (int op = 0; op < operations; ++op) {
        const size_t spot = freeSpot();
        const int choice = static_cast<int>(pick(19));
        const Canvas before{live, bg};
        int steps = 0;
        if (choice >= 15) {
            // Canvas steps back or forward again: the keys once for each step the
            // operation took, a short wait after each.
            const bool back = choice < 17;
            std::vector<Step>& from = back ? undoable : redoable;
            if (from.empty()) continue;
            const Step step = from.back();
            from.pop_back();
            (back ? redoable : undoable).push_back({{live, bg}, step.steps});
            undoableSteps += back ? -step.steps : step.steps;
            for (int i = 0; i < step.steps; ++i)
                out << "key " << (back ? "Ctrl+Z" : "Ctrl+Shift+Z") << "\nwait 0.2\n";
            retake(step.before);
            session.scenes.push_back(scene());
            ++session.operations;
            mark();
            continue;
        }
        if (choice >= 10) {
            tap(kCharacterTabX, kTabY, 0.3);
            if (choice < 12 || characters == 0) {
                // A new character: the plus button adds its slot at once, the editor dresses it, and the
                // answer keeps it or deletes it again.
                tap(kPlusX, kListRowY, 0);
                ++characters;
                session.scenes.push_back(scene());
                ++session.operations;
                edit();
                const bool keep = pick(4) != 0;
                answer(keep);
                if (!keep) --characters;
            } else if (choice < 13) {
                // The newest character revised; no puts it back as it was.
                tap(kNewestReviseX, kNewestButtonY, 0);
                edit();
                answer(pick(2) != 0);
            } else if (choice < 14) {
                // The newest character or the one before it deleted: the slots after it move down in one
                // transaction.
                const float older = characters > 1 && pick(2) == 0 ? kListStepX : 0;
                tap(kNewestDeleteX + older, kNewestButtonY, 0);
                out << "until YesNoConfirmPopUpUi 5\nwait 0.3\n";
                tap(kYesX, kAnswerY, 0.5);
                --characters;
            } else {
                // A sticker of the newest character, put on the canvas and dropped on the trash bar again.
                tap(kNewestX, kListRowY, 0.3);
                steps = 2;
                live.push_back({VIEW_CHARSTICKER, characters, spots().size(), false});
                session.scenes.push_back(scene());
                ++session.operations;
                out << "drag " << kSpawnX << " " << kSpawnY + kCharacterTouchLift << " " << kSpawnX << " "
                    << kTrashY << " 0.4\nwait 0.3\n";
                live.pop_back();
            }
        } else if (live.empty() ||
                   (choice < 4 && spot < spots().size() && live.size() < spots().size() - 1)) {
            if (spot >= spots().size()) break;
            // Add: a tab, a cell of its first two rows; then the new sticker is moved off the spawn point.
            const Tab& tab = stickerTabs()[pick(stickerTabs().size())];
            const std::vector<int> order = ItemStatics::getViewItemArraySort(tab.type);
            const size_t cell = pick(std::min<size_t>(12, order.size()));
            out << "tap " << tab.x << " " << kTabY << "\nwait 0.3\n";
            out << "tap " << kFirstCellX + kCellStepX * static_cast<float>(cell % 6) << " "
                << kFirstRowY - kRowStepY * static_cast<float>(cell / 6) << "\nwait 0.3\n";
            // The first two items of that tab are backgrounds: they change the background, no sticker comes.
            if (tab.type == VIEW_CORSALY && order[cell] < 2) {
                if (bg != order[cell]) {
                    bg = order[cell];
                    undoable.push_back({before, 1});
                    redoable.clear();
                    undoableSteps += 1;
                }
                session.scenes.push_back(scene());
                ++session.operations;
                mark();
                continue;
            }
            live.push_back({tab.type, order[cell], spot, tab.type == VIEW_SPEECHBUBBLE});
            steps = 2;
            session.scenes.push_back(scene());
            out << "drag " << kSpawnX << " " << kSpawnY << " " << spots()[spot].x << " " << spots()[spot].y
                << " 0.3\nwait 0.3\n";
            taken[spot] = true;
        } else if (choice < 6 && spot < spots().size()) {
            // Move a sticker to a free place; it comes to the front too.
            const size_t index = pick(live.size());
            Live s = live[index];
            out << "drag " << spots()[s.spot].x << " " << spots()[s.spot].y << " " << spots()[spot].x << " "
                << spots()[spot].y << " 0.3\nwait 0.3\n";
            taken[s.spot] = false;
            taken[spot] = true;
            s.spot = spot;
            live.erase(live.begin() + static_cast<long>(index));
            live.push_back(s);
            steps = 1;
        } else if (choice < 8) {
            // Bring a picture sticker to the front by touching it (a text sticker would open its text entry).
            std::vector<size_t> pictures;
            for (size_t i = 0; i < live.size(); ++i) {
                if (!live[i].text) pictures.push_back(i);
            }
            if (pictures.empty()) continue;
            const size_t index = pictures[pick(pictures.size())];
            const Live s = live[index];
            out << "tap " << spots()[s.spot].x << " " << spots()[s.spot].y << "\nwait 0.3\n";
            // Already on top, the touch changes nothing and is no step.
            steps = index + 1 < live.size() ? 1 : 0;
            live.erase(live.begin() + static_cast<long>(index));
            live.push_back(s);
        } else {
            // Delete: drop a sticker on the trash bar.
            const size_t index = pick(live.size());
            const Spot from = spots()[live[index].spot];
            out << "drag " << from.x << " " << from.y << " " << kSpawnX << " " << kTrashY
                << " 0.4\nwait 0.3\n";
            taken[live[index].spot] = false;
            live.erase(live.begin() + static_cast<long>(index));
            steps = 1;
        }
        // A step of the canvas forgets what was undone; past the canvas's limit the oldest steps go.
        if (steps > 0) {
            undoable.push_back({before, steps});
            redoable.clear();
            undoableSteps += steps;
            while (undoableSteps > kHistorySteps) {
                undoableSteps -= undoable.front().steps;
                undoable.erase(undoable.begin());
            }
        }
        session.scenes.push_back(scene());
        ++session.operations;
        mark();
    }
    out << "wait 0.5\nquit\n";
    session.script = out.str();
    return session;
}

}  // namespace crash
