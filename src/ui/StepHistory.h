// The states a screen went through, for taking steps back and forward again.
#pragma once

#include <cstddef>
#include <deque>
#include <utility>

// A line of value states: the one shown now, the ones before it (undo) and the
// ones undone after it (redo). Recording a new state drops the redo side, as
// in any editor; past kMaxSteps steps the oldest state goes.
template <typename State>
class StepHistory {
public:
    static constexpr size_t kMaxSteps = 100;

    explicit StepHistory(State start) { states_.push_back(std::move(start)); }

    const State& current() const { return states_[index_]; }
    bool canUndo() const { return index_ > 0; }
    bool canRedo() const { return index_ + 1 < states_.size(); }
    size_t undoCount() const { return index_; }
    size_t redoCount() const { return states_.size() - 1 - index_; }

    // Makes `now` the current state after the current one; the states undone are forgotten.
    void record(State now) {
        states_.erase(states_.begin() + static_cast<std::ptrdiff_t>(index_) + 1, states_.end());
        states_.push_back(std::move(now));
        if (states_.size() > kMaxSteps + 1) states_.pop_front();
        index_ = states_.size() - 1;
    }
    // One step back / forward; false (nothing changes) when there is none.
    bool undo() {
        if (!canUndo()) return false;
        --index_;
        return true;
    }
    bool redo() {
        if (!canRedo()) return false;
        ++index_;
        return true;
    }

private:
    std::deque<State> states_;
    size_t index_ = 0;
};
