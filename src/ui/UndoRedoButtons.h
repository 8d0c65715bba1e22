// The undo and redo buttons of the editor and the view screen, and the keys that do the same.
#pragma once

#include <functional>

#include "engine/platform/KeyEvent.h"
#include "engine/scene/Node.h"

namespace engine {
class Menu;
class MenuItemImage;
}  // namespace engine

// Two round buttons side by side, undo on the left, centred on the node's
// position kPitch apart. Each frame the buttons follow the two state
// functions: a button with nothing to do shows its greyed picture and takes
// no touch. Node names: undoButton, redoButton.
class UndoRedoButtons : public engine::Node {
public:
    using Action = std::function<void()>;
    using State = std::function<bool()>;

    static constexpr float kPitch = 150;

    static engine::RefPtr<UndoRedoButtons> create(Action undo, Action redo, State canUndo, State canRedo);

    // Enables or greys out each button from the state functions.
    void renew();
    void update(float dt) override;

    engine::MenuItemImage* getUndoBtn() const { return undoBtn; }
    engine::MenuItemImage* getRedoBtn() const { return redoBtn; }

    // Ctrl+Z; Ctrl+Shift+Z or Ctrl+Y.
    static bool isUndoKey(const engine::KeyEvent& key);
    static bool isRedoKey(const engine::KeyEvent& key);

protected:
    UndoRedoButtons() = default;

private:
    friend struct engine::RefFactory;

    void init(Action undo, Action redo);

    engine::Menu* menu = nullptr;
    engine::MenuItemImage* undoBtn = nullptr;
    engine::MenuItemImage* redoBtn = nullptr;
    State canUndo;
    State canRedo;
};
