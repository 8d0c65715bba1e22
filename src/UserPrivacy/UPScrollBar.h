// The scroll bar beside the policy text: follows the scroll view and drags it by its thumb.
#pragma once

#include "engine/scene/Node.h"

namespace engine {
class ScrollView;
class Touch;
}  // namespace engine

// Size (43, track length) with the track centred on x 0, track length = view
// height - 5; the thumb's length is track length^2 / inner height, at most
// the track length (a text that fits the view has a thumb filling the track,
// which drags nothing). While not dragged, the thumb follows the view every
// frame, staying on its track; a touch within 50 units of the thumb grabs it
// (and is swallowed), and dragging it scrolls the view.
class UPScrollBar : public engine::Node {
    friend struct engine::RefFactory;

public:
    static engine::RefPtr<UPScrollBar> create(engine::ScrollView* scrollView);

    engine::Node* getThumb() const { return thumb.get(); }
    float getContentHeight() const { return contentHeight; }
    float getTrackLength() const { return trackLength; }

    void update(float dt) override;

protected:
    explicit UPScrollBar(engine::ScrollView* view);
    ~UPScrollBar() override = default;

private:
    void init();
    bool onTouchBegan(const engine::Touch& touch);
    void onTouchMoved(const engine::Touch& touch);
    void onTouchEnded(const engine::Touch& touch);
    // The highest thumb position: the thumb's top at the track's top.
    float thumbTravel() const;

    engine::RefPtr<engine::Node> thumb;
    engine::RefPtr<engine::ScrollView> scrollView;
    float contentHeight = 0;
    float trackLength = 0;
};
