// Back-in and back-out easing around another timed action.
#include "engine/action/EaseBack.h"

#include <utility>

namespace engine {
namespace {

// How far the curves overshoot: about 10 % of the distance.
constexpr double kOvershoot = 1.70158;

}  // namespace

EaseAction::EaseAction(RefPtr<ActionInterval> inner)
    : ActionInterval(inner->getDuration()), inner_(std::move(inner)) {}

void EaseAction::onStart() { inner_->start(target_); }

void EaseAction::onStop() { inner_->stop(); }

void EaseAction::update(double progress) { inner_->update(progress >= 1 ? 1.0 : ease(progress)); }

// The inner action is driven through update() only, so it never finishes by
// itself: let it go of the target when the ease ends.
double EaseAction::advance(double dt) {
    const double leftOver = ActionInterval::advance(dt);
    if (isDone()) inner_->stop();
    return leftOver;
}

RefPtr<EaseBackIn> EaseBackIn::create(RefPtr<ActionInterval> inner) {
    if (!inner) return nullptr;
    return makeRef<EaseBackIn>(std::move(inner));
}

double EaseBackIn::ease(double t) const { return t * t * ((kOvershoot + 1) * t - kOvershoot); }

RefPtr<EaseBackOut> EaseBackOut::create(RefPtr<ActionInterval> inner) {
    if (!inner) return nullptr;
    return makeRef<EaseBackOut>(std::move(inner));
}

double EaseBackOut::ease(double t) const {
    const double u = t - 1;
    return u * u * ((kOvershoot + 1) * u + kOvershoot) + 1;
}

}  // namespace engine
