// What a settings store file left behind by the lunadex binary holds: the scene's stickers and the save
// slots, read key by key, and every way in which a record is not whole.
#pragma once

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "catalogue/ResourceChannelUtil.h"
#include "data/StickerSaveInfo.h"
#include "engine/store/SettingsStore.h"

namespace journeys {

using StickerKinds = std::vector<std::pair<int, int>>;  // (type, number) of every sticker, sorted

struct StoredState {
    std::map<std::string, engine::SettingsStore::Entry> entries;
    StickerKinds stickers;
    int characterCnt = 0;
    // One line per record that is not whole; empty when everything is.
    std::vector<std::string> problems;

    bool has(const std::string& key, engine::SettingsStore::ValueType type) const {
        const auto found = entries.find(key);
        return found != entries.end() && found->second.type == type;
    }
    int integer(const std::string& key) const {
        const auto found = entries.find(key);
        return found == entries.end() ? 0 : std::stoi(found->second.value);
    }
};

// The keys of a character record under `prefix`, each with the type it must have.
inline std::vector<std::string> characterRecordProblems(const StoredState& state, const std::string& prefix) {
    using Type = engine::SettingsStore::ValueType;
    std::vector<std::string> problems;
    const auto need = [&](const std::string& key) {
        if (!state.has(key, Type::Integer)) problems.push_back("missing integer '" + key + "'");
    };
    for (int type = 0; type < 20; ++type) need(prefix + "_" + ResourceChannelUtil::transTypeToString(type));
    for (const char* key : {"_hairColor", "_customColor_R", "_customColor_G", "_customColor_B",
                            "_additionalaccessorycnt", "_additionalCORSALYaccessorycnt"}) {
        need(prefix + key);
    }
    const int accessories = state.integer(prefix + "_additionalaccessorycnt");
    const int corsaly = state.integer(prefix + "_additionalCORSALYaccessorycnt");
    for (int i = 0; i < accessories; ++i) need(prefix + "_additionalAccesrroy_" + std::to_string(i));
    for (int i = 0; i < corsaly; ++i) need(prefix + "_additionalCORSALYAccesrroy_" + std::to_string(i));
    return problems;
}

// Reads the store at `path` (as the application would on its next start) and checks every record.
inline StoredState readStoredState(const std::string& path) {
    using Type = engine::SettingsStore::ValueType;
    StoredState state;
    {
        std::unique_ptr<engine::SettingsStore> store = engine::SettingsStore::open(path);
        for (engine::SettingsStore::Entry& entry : store->entries()) {
            std::string key = entry.key;
            state.entries.emplace(std::move(key), std::move(entry));
        }
    }
    const auto problem = [&](const std::string& text) { state.problems.push_back(text); };

    // The scene: records 1 to the count, each with all its keys and naming a sticker that exists.
    const bool hasScene = state.entries.count("viewdata_stickercnt") > 0;
    const int count = state.integer("viewdata_stickercnt");
    if (hasScene && !state.has("viewdata_stickercnt", Type::Integer))
        problem("the sticker count is no integer");
    if (count < 0) problem("negative sticker count");
    for (int i = 1; i <= count; ++i) {
        const std::string n = std::to_string(i);
        const std::string typeKey = "viewdata_sticker_type_" + n, numKey = "viewdata_sticker_num_" + n;
        if (!state.has(typeKey, Type::Integer) || !state.has(numKey, Type::Integer)) {
            problem("record " + n + " has no type or number");
            continue;
        }
        if (!state.has("viewdata_sticker_xpos_" + n, Type::Float) ||
            !state.has("viewdata_sticker_ypos_" + n, Type::Float)) {
            problem("record " + n + " has no position");
        }
        if (!state.has("viewdata_sticker_str_" + n, Type::String)) problem("record " + n + " has no text");
        const int type = state.integer(typeKey), num = state.integer(numKey);
        if (!StickerSaveInfo::isKnownSticker(type, num)) {
            problem("record " + n + " names no sticker (" + std::to_string(type) + ", " +
                    std::to_string(num) + ")");
        }
        if (type == 0) {
            for (const std::string& p : characterRecordProblems(state, "viewdata_sticker_bodyinfo_" + n)) {
                problem("record " + n + ": " + p);
            }
        }
        state.stickers.emplace_back(type, num);
    }
    std::sort(state.stickers.begin(), state.stickers.end());

    // The save slots: a slot that holds a character has every key; characters fill slots 1 to n.
    bool gap = false;
    for (int slot = 1; slot <= 100; ++slot) {
        const std::string prefix = "charactersavedata_" + std::to_string(slot);
        const auto found = state.entries.find(prefix + "_ishave");
        const bool have = found != state.entries.end() && found->second.value == "true";
        if (!have) {
            gap = true;
            continue;
        }
        if (gap) problem("slot " + std::to_string(slot) + " holds a character after a free slot");
        state.characterCnt = slot;
        if (!state.has(prefix + "_namestr", Type::String))
            problem("slot " + std::to_string(slot) + " has no name");
        for (const std::string& p : characterRecordProblems(state, prefix)) {
            problem("slot " + std::to_string(slot) + ": " + p);
        }
    }
    return state;
}

inline std::string describe(const StickerKinds& kinds) {
    std::string text = "{";
    for (const auto& [type, num] : kinds) {
        text += (text.size() > 1 ? " " : "") + std::to_string(type) + ":" + std::to_string(num);
    }
    return text + "}";
}

}  // namespace journeys
