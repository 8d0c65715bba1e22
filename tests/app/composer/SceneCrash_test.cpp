// Crash safety of the scene store: a process writing, adding and deleting stickers, killed at random moments,
// always leaves one whole scene behind, with no record duplicated or lost. LUNADEX_SCENE_CRASH_ROUNDS sets
// the number of rounds (default 100).
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "catalogue/ItemTypes.h"
#include "data/ViewDataManager.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/store/SettingsStore.h"
#include "support/ChildProcess.h"
#include "support/TemporaryDirectory.h"
#include "view/StickerBase.h"

namespace {

// The writer's script. Generation g first writes the whole scene with every sticker's values set to g;
// every third generation then adds a sticker (its record and the count), every fourth deletes the bottom
// one (a whole-scene write). Sticker ids count up from 1 and travel in the stored y.
bool addsIn(int generation) { return generation % 3 == 0; }
bool deletesIn(int generation) { return generation % 4 == 0; }
int typeOf(int id) { return id % 4 == 0 ? VIEW_CHARSTICKER : VIEW_OBJSTICKER; }

using IdList = std::vector<int>;

// Every id list that a committed write of generation g can leave in the store.
class Script {
public:
    std::vector<IdList> statesOf(int generation) {
        while (static_cast<int>(states_.size()) < generation) step();
        return states_[static_cast<std::size_t>(generation - 1)];
    }
    // The id of the sticker that generation g added, or 0.
    int addedIn(int generation) {
        statesOf(generation);
        return addsIn(generation) ? addedIds_[static_cast<std::size_t>(generation - 1)] : 0;
    }

private:
    void step() {
        const int generation = static_cast<int>(states_.size()) + 1;
        std::vector<IdList> states{ids_};
        addedIds_.push_back(addsIn(generation) ? nextId_ : 0);
        if (addsIn(generation)) {
            ids_.push_back(nextId_++);
            states.push_back(ids_);
        }
        if (deletesIn(generation) && !ids_.empty()) {
            ids_.erase(ids_.begin());
            states.push_back(ids_);
        }
        states_.push_back(states);
    }

    IdList ids_;
    int nextId_ = 1;
    std::vector<std::vector<IdList>> states_;
    std::vector<int> addedIds_;
};

void setValues(StickerBase& sticker, int id, int generation) {
    sticker.setPosition(static_cast<float>(generation), static_cast<float>(id));
    sticker.setStr(std::to_string(generation));
}

// With `fullDiskSpells`, the disk is full for two generations out of five (a file-size limit that no
// write may pass), so writes fail and come back while the writer goes on.
[[noreturn]] void runWriter(const std::string& directory, bool fullDiskSpells) {
    // Every write that a full disk refuses is logged; the writer's lines are nobody's to read.
    if (fullDiskSpells) engine::setLogSink([](engine::LogLevel, const std::string&, const std::string&) {});
    engine::FileUtils::setWritablePath(directory);
    engine::SettingsStore::closeShared();
    ViewDataManager& data = *ViewDataManager::getInstance();
    data.init();
    data.allReset();
    std::vector<engine::RefPtr<StickerBase>> stickers;
    std::vector<int> ids;
    int nextId = 1;
    for (int generation = 1;; ++generation) {
        if (fullDiskSpells) testing_support::limitFileSize(generation % 5 < 2 ? 0 : RLIM_INFINITY);
        for (std::size_t i = 0; i < stickers.size(); ++i) {
            setValues(*stickers[i], ids[i], generation);
            data.getStickerSaveInfo(stickers[i].get())->bodyInfo.changeCateType(PART_HAIR, generation % 1000);
        }
        data.setBgType(generation);
        data.save();
        if (addsIn(generation)) {
            engine::RefPtr<StickerBase> sticker = engine::makeRef<StickerBase>();
            const int id = nextId++;
            sticker->setStickerType(typeOf(id));
            sticker->setNum(id % 10);
            setValues(*sticker, id, generation);
            // The record starts with a default character: its look is set with the next generation.
            data.addStickerData(sticker.get());
            stickers.push_back(sticker);
            ids.push_back(id);
        }
        if (deletesIn(generation) && !stickers.empty()) {
            data.deleteStickerData(stickers.front().get());
            stickers.erase(stickers.begin());
            ids.erase(ids.begin());
        }
    }
}

void killWriterAndReadBack(bool fullDiskSpells) {
    const char* rounds = ::getenv("LUNADEX_SCENE_CRASH_ROUNDS");
    const int roundCnt = rounds ? std::max(1, std::atoi(rounds)) : 100;
    testing_support::TemporaryDirectory dir;
    std::mt19937 random(20261224);
    std::uniform_int_distribution<int> killAfterMicroseconds(0, 20000);
    Script script;
    int scenesSeen = 0;
    engine::SettingsStore::closeShared();

    for (int round = 0; round < roundCnt; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) runWriter(dir.path(), fullDiskSpells);
        std::this_thread::sleep_for(std::chrono::microseconds(killAfterMicroseconds(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself";

        engine::FileUtils::setWritablePath(dir.path());
        engine::SettingsStore::closeShared();
        ViewDataManager& data = *ViewDataManager::getInstance();
        data.init();
        const int generation = data.getBgType();
        IdList ids;
        for (const auto& record : data.getSaveInfoVec()) {
            const int id = static_cast<int>(record->position.y);
            ids.push_back(id);
            EXPECT_EQ(record->position.x, static_cast<float>(generation)) << "record of sticker " << id;
            EXPECT_EQ(record->str, std::to_string(generation)) << "record of sticker " << id;
            EXPECT_EQ(record->type, typeOf(id));
            if (record->type == VIEW_CHARSTICKER) {
                const int hair = generation > 0 && id == script.addedIn(generation) ? 0 : generation % 1000;
                EXPECT_EQ(record->bodyInfo.itemNumVec[PART_HAIR], hair) << "sticker " << id;
            }
        }
        if (generation == 0) {
            EXPECT_TRUE(ids.empty()) << "killed before its first scene: the reset scene";
        } else {
            ++scenesSeen;
            const std::vector<IdList> states = script.statesOf(generation);
            EXPECT_NE(std::find(states.begin(), states.end(), ids), states.end())
                << "generation " << generation << ": " << ids.size()
                << " records that no write left together";
        }
        engine::SettingsStore::closeShared();
    }
    engine::FileUtils::setWritablePath("");
    EXPECT_GT(scenesSeen, roundCnt / 2) << "too few rounds got as far as a stored scene to test anything";
}

TEST(SceneCrash, everySceneReadBackAfterAKillIsWhole) { killWriterAndReadBack(false); }

TEST(SceneCrash, everySceneReadBackAfterAKillBetweenSpellsOfAFullDiskIsWhole) { killWriterAndReadBack(true); }

}  // namespace
