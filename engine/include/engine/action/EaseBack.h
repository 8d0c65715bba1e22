// Easing that overshoots: back-in pulls back before it goes, back-out goes past the end and returns.
#pragma once

#include <utility>

#include "engine/action/Action.h"

namespace engine {

// Runs `inner` over its own duration with the progress reshaped by ease().
class EaseAction : public ActionInterval {
public:
    void update(double progress) override;
    double advance(double dt) override;

protected:
    explicit EaseAction(RefPtr<ActionInterval> inner);
    virtual double ease(double progress) const = 0;
    void onStart() override;
    void onStop() override;

private:
    RefPtr<ActionInterval> inner_;
};

class EaseBackIn : public EaseAction {
    friend struct RefFactory;

public:
    // Null when `inner` is null.
    static RefPtr<EaseBackIn> create(RefPtr<ActionInterval> inner);

protected:
    explicit EaseBackIn(RefPtr<ActionInterval> inner) : EaseAction(std::move(inner)) {}
    double ease(double progress) const override;
};

class EaseBackOut : public EaseAction {
    friend struct RefFactory;

public:
    // Null when `inner` is null.
    static RefPtr<EaseBackOut> create(RefPtr<ActionInterval> inner);

protected:
    explicit EaseBackOut(RefPtr<ActionInterval> inner) : EaseAction(std::move(inner)) {}
    double ease(double progress) const override;
};

}  // namespace engine
