#pragma once

#include "match/board/SceneAssistant.h"

namespace lorimel {

/// The level editor's side of the match scene.
// TODO(LevelEditorAssistant): the editor's level files.
class LevelEditorAssistant final : public SceneAssistant<LevelEditorAssistant> {
public:
    /// The simulator has played a level to its end.
    Routine RestartGame(bool success, int remainMove) { co_yield EndOfFrame{}; }
};

} // namespace lorimel
