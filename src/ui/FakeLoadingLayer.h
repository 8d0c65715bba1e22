// The loading overlay of the way back from the editor: a grey screen and a randomly dressed sample character.
#pragma once

#include "engine/scene/Layer.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

class CharacterBody;

// It blocks every touch while it lives and removes itself from its parent
// after its display time. The sample character is a body bound to the scratch
// slot 0, dressed in one of kPresetCount outfits picked with the engine's
// shared random generator; the dressing itself writes nothing.
class FakeLoadingLayer : public engine::Layer {
    friend struct engine::RefFactory;

public:
    static constexpr int kPresetCount = 15;
    static constexpr const char* kEndKey = "fakeloadingend";

    // Shown for `seconds`, then gone.
    static engine::RefPtr<FakeLoadingLayer> create(float seconds);

    float getShowSeconds() const { return showSeconds; }
    // The preset the sample character wears, 0 to kPresetCount - 1.
    int getPreset() const { return preset; }
    CharacterBody* getBody() const { return body; }
    engine::Sprite* getBackground() const { return background; }
    engine::Label* getLabel() const { return label; }

    // Dresses `target` in preset `index` (0 to kPresetCount - 1), without saving.
    static void dressInPreset(CharacterBody& target, int index);

protected:
    FakeLoadingLayer();

private:
    void init(float seconds);
    void generateBody();

    float visibleWidth = 0;
    float visibleHeight = 0;
    float showSeconds = 0;
    int preset = 0;
    engine::Sprite* background = nullptr;
    CharacterBody* body = nullptr;
    engine::Label* label = nullptr;
};
