// Recording a render texture's drawing and sending it a part at a time.
#include "RenderTextureSteps.h"

namespace engine {

// Records quads and clip changes as steps in call order, then replays them to another renderer in
// one or more parts. next_ marks the first step not yet sent, and openClips_ carries the clips
// still open from one part to the next, so a part pops what it pushed before it ends. Once the
// last step has gone, the list is emptied, which lets go of the textures it held.
void RenderTextureSteps::drawQuad(Texture* texture, const Vertex (&quad)[4]) {
    if (texture && texture->isRenderTarget()) samplesRenderTargets_ = true;
    Step step{Step::Kind::Quad, RefPtr<Texture>(texture), {quad[0], quad[1], quad[2], quad[3]}, {}};
    steps_.push_back(std::move(step));
}

void RenderTextureSteps::pushClipRect(const Rect& worldRect) {
    steps_.push_back({Step::Kind::Push, nullptr, {}, worldRect});
}

void RenderTextureSteps::popClipRect() { steps_.push_back({Step::Kind::Pop, nullptr, {}, {}}); }

int RenderTextureSteps::textureChangesLeft() const {
    int changes = 0;
    const Texture* last = nullptr;
    bool first = true;
    for (size_t i = next_; i < steps_.size(); ++i) {
        const Step& step = steps_[i];
        // Clip steps do not end a run of one texture: A, A, push, A, B, A counts 3. `first` makes
        // a leading quad without a texture count too, as `last` starts out null.
        if (step.kind != Step::Kind::Quad || (!first && step.texture.get() == last)) continue;
        ++changes;
        first = false;
        last = step.texture.get();
    }
    return changes;
}

void RenderTextureSteps::sendTo(Renderer& target, int textureChanges) {
    for (const Rect& clip : openClips_) target.pushClipRect(clip);
    const Texture* last = nullptr;
    bool first = true;
    for (; next_ < steps_.size(); ++next_) {
        const Step& step = steps_[next_];
        if (step.kind == Step::Kind::Push) {
            target.pushClipRect(step.clip);
            openClips_.push_back(step.clip);
        } else if (step.kind == Step::Kind::Pop) {
            target.popClipRect();
            if (!openClips_.empty()) openClips_.pop_back();
        } else {
            if (first || step.texture.get() != last) {
                // Stops before the quad that needs one change too many, with next_ still on it.
                // With 2 changes allowed, A, A, B, C sends A, A, B and the next part starts at C.
                if (textureChanges >= 0 && textureChanges-- == 0) break;
                first = false;
                last = step.texture.get();
            }
            target.drawQuad(step.texture.get(), step.quad);
        }
    }
    // Pops on the target only; openClips_ keeps its entries for the next part.
    for (size_t i = 0; i < openClips_.size(); ++i) target.popClipRect();
    if (done()) {
        steps_.clear();
        next_ = 0;
    }
}

}  // namespace engine
