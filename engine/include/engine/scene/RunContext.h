// The services a running node tree reaches: its scheduler and its touch dispatcher.
#pragma once

namespace engine {

class Scheduler;
class TouchDispatcher;

// Given to the root of a tree when it starts running (Node::enterAsRoot); every
// node of the tree uses it while it runs. Either pointer may be null: a tree
// without a scheduler keeps its callbacks and actions waiting, one without a
// dispatcher gets no touches. Both must outlive the time the tree runs.
struct RunContext {
    Scheduler* scheduler = nullptr;
    TouchDispatcher* touchDispatcher = nullptr;
};

}  // namespace engine
