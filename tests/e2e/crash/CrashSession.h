// A seeded editing session for the crash runs: an automation script that adds, moves, reorders and deletes
// stickers on the view screen, and the scenes (sticker kinds) that its finished operations leave.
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
constexpr float kTrashY = 616;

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

struct Session {
    std::string script;
    // The scene before the first operation and after each finished one.
    std::vector<journeys::StickerKinds> scenes;
    int operations = 0;
};

inline std::string launchLines() {
    std::ostringstream out;
    out << "wait 3\ntap " << kPlayX << " " << kPlayY << "\nwait 4\n";
    return out.str();
}

inline Session makeSession(uint32_t seed, int operations) {
    struct Live {
        int type, num;
        size_t spot;
        bool text;
    };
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
    const auto scene = [&live]() {
        journeys::StickerKinds kinds;
        for (const Live& s : live) kinds.emplace_back(s.type, s.num);
        std::sort(kinds.begin(), kinds.end());
        return kinds;
    };

    Session session;
    std::ostringstream out;
    out << "# crash session, seed " << seed << "\n" << launchLines();
    session.scenes.push_back(scene());
    for (int op = 0; op < operations; ++op) {
        const size_t spot = freeSpot();
        const int choice = static_cast<int>(pick(10));
        if (live.empty() || (choice < 4 && spot < spots().size() && live.size() < spots().size() - 1)) {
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
                session.scenes.push_back(scene());
                ++session.operations;
                continue;
            }
            live.push_back({tab.type, order[cell], spot, tab.type == VIEW_SPEECHBUBBLE});
            session.scenes.push_back(scene());
            out << "drag " << kSpawnX << " " << kSpawnY << " " << spots()[spot].x << " " << spots()[spot].y
                << " 0.3\nwait 0.3\n";
            taken[spot] = true;
        } else if (choice < 6 && spot < spots().size()) {
            // Move a sticker to a free place.
            Live& s = live[pick(live.size())];
            out << "drag " << spots()[s.spot].x << " " << spots()[s.spot].y << " " << spots()[spot].x << " "
                << spots()[spot].y << " 0.3\nwait 0.3\n";
            taken[s.spot] = false;
            taken[spot] = true;
            s.spot = spot;
        } else if (choice < 8) {
            // Bring a picture sticker to the front by touching it (a text sticker would open its text entry).
            std::vector<size_t> pictures;
            for (size_t i = 0; i < live.size(); ++i) {
                if (!live[i].text) pictures.push_back(i);
            }
            if (pictures.empty()) continue;
            const Live& s = live[pictures[pick(pictures.size())]];
            out << "tap " << spots()[s.spot].x << " " << spots()[s.spot].y << "\nwait 0.3\n";
        } else {
            // Delete: drop a sticker on the trash bar.
            const size_t index = pick(live.size());
            const Spot from = spots()[live[index].spot];
            out << "drag " << from.x << " " << from.y << " " << kSpawnX << " " << kTrashY
                << " 0.4\nwait 0.3\n";
            taken[live[index].spot] = false;
            live.erase(live.begin() + static_cast<long>(index));
        }
        session.scenes.push_back(scene());
        ++session.operations;
    }
    out << "wait 0.5\nquit\n";
    session.script = out.str();
    return session;
}

}  // namespace crash
