// Test fixture: the application launched headless with the generated resources, and helpers to read the
// title.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/TitleScene.h"
#include "app/app/LaunchedApp.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

class TitleTest : public LaunchedAppTest {
protected:
    // Launches with the device reporting `countryCode`.
    void launchIn(const std::string& countryCode) {
        installBackend(countryCode);
        launch({LUNADEX_RESOURCE_DIR});
    }

    // The title layer of the running scene, or null when another scene runs.
    static TitleScene* runningTitle() {
        engine::Scene* scene = director().getRunningScene();
        if (scene == nullptr || scene->getChildrenCount() != 1) return nullptr;
        return dynamic_cast<TitleScene*>(scene->getChildren()[0].get());
    }

    // A described property of a node ("normal", "selected", "image"), or "" when it has none.
    static std::string property(const engine::Node* node, const std::string& key) {
        if (node == nullptr) return "";
        engine::Node::Properties properties;
        node->describe(properties);
        const auto found = std::find_if(properties.begin(), properties.end(),
                                        [&key](const auto& entry) { return entry.first == key; });
        return found == properties.end() ? "" : found->second;
    }

    // The bridge calls made since `from` (an index into bridgeCalls).
    std::vector<std::string> callsSince(size_t from) const {
        return {bridgeCalls.begin() + static_cast<std::ptrdiff_t>(std::min(from, bridgeCalls.size())),
                bridgeCalls.end()};
    }
};
