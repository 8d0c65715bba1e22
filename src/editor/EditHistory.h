// The editor's steps: every change of the edited character, to take back and bring forward again.
#pragma once

#include "character/CharacterBodyInfo.h"
#include "engine/scene/Node.h"
#include "ui/StepHistory.h"

class CharacterBody;

// An invisible node of the editor screen; it starts from the record the body
// shows and lives as long as the screen, so the steps go when the editor closes.
// Every write of the body's slot made during one input event (a cell that
// changes the item and the extras, the colour panel's O writing two values)
// becomes one step at the next frame. Undo and redo show the record of the
// step before / after and write the whole slot, one transaction each.
class EditHistory : public engine::Node {
public:
    static engine::RefPtr<EditHistory> create(CharacterBody* body);

    // Nothing when there is no step to take.
    void undo();
    void redo();
    bool canUndo() const { return steps.canUndo(); }
    bool canRedo() const { return steps.canRedo(); }

protected:
    explicit EditHistory(CharacterBody* edited);
    ~EditHistory() override;

private:
    friend struct engine::RefFactory;

    void onBodySaved();
    // Records the body's record as a step when it differs from the current one.
    void commit();
    void show(const CharacterBodyInfo& info);

    engine::RefPtr<CharacterBody> body;
    StepHistory<CharacterBodyInfo> steps;
    bool isShowing = false;
};
