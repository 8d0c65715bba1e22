// Recording the editor's steps from the body's writes and showing the record of another step.
#include "editor/EditHistory.h"

#include "character/CharacterBody.h"

namespace {

constexpr const char* kCommitKey = "EditHistory.commit";

}  // namespace

engine::RefPtr<EditHistory> EditHistory::create(CharacterBody* body) {
    return engine::makeRef<EditHistory>(body);
}

EditHistory::EditHistory(CharacterBody* edited) : body(edited), steps(edited->getBodyInfo()) {
    body->setSavedCallBack([this] { onBodySaved(); });
}

EditHistory::~EditHistory() { body->setSavedCallBack(nullptr); }

void EditHistory::onBodySaved() {
    if (isShowing || isScheduled(kCommitKey)) return;
    scheduleOnce([this] { commit(); }, 0, kCommitKey);
}

void EditHistory::commit() {
    unschedule(kCommitKey);
    const CharacterBodyInfo now = body->getBodyInfo();
    if (now == steps.current()) return;
    steps.record(now);
}

void EditHistory::undo() {
    // A change of this very event counts as a step of its own first.
    if (isScheduled(kCommitKey)) commit();
    if (steps.undo()) show(steps.current());
}

void EditHistory::redo() {
    if (isScheduled(kCommitKey)) commit();
    if (steps.redo()) show(steps.current());
}

void EditHistory::show(const CharacterBodyInfo& info) {
    isShowing = true;
    body->changeBodyInfo(info, true);
    isShowing = false;
}
