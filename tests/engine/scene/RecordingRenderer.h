// Test doubles for drawing: a renderer that writes down its calls, a node that names itself when drawn.
#pragma once

#include <string>
#include <vector>

#include "engine/platform/Renderer.h"
#include "engine/scene/Node.h"

namespace testing_support {

class RecordingRenderer : public engine::Renderer {
public:
    void drawQuad(engine::Texture*, const engine::Vertex (&)[4]) override { events.push_back("quad"); }
    void pushClipRect(const engine::Rect& worldRect) override {
        events.push_back("push");
        clips.push_back(worldRect);
    }
    void popClipRect() override { events.push_back("pop"); }

    std::vector<std::string> events;
    std::vector<engine::Rect> clips;
};

// Draws nothing but its name into the renderer's event list.
class NamedBox : public engine::Node {
public:
    static engine::RefPtr<NamedBox> create(const std::string& name) {
        engine::RefPtr<NamedBox> box = engine::makeRef<NamedBox>();
        box->setName(name);
        return box;
    }
    void draw(engine::Renderer& renderer, const engine::AffineTransform&) override {
        static_cast<RecordingRenderer&>(renderer).events.push_back(getName());
    }
};

inline std::vector<std::string> drawOrder(engine::Node& root) {
    RecordingRenderer renderer;
    root.visit(renderer, engine::AffineTransform::identity());
    return renderer.events;
}

}  // namespace testing_support
