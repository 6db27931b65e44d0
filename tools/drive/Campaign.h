#pragma once

#include "drive/Driver.h"
#include "match/session/bot/Bot.h"

namespace lorimel::drive {

/// A patient player, who works through levels and tasks by taps alone and gets past whatever comes up in between.
/// It reads the save but never writes to it; its one liberty is to let time pass. Each level won is printed.
class Campaign {
public:
    explicit Campaign(Driver& driver);

    /// These throw a Failure when the game leads nowhere.
    void PlayPast(int level);
    /// Until every task is done and the to-be-continued panel is open.
    void PlayToTheEnd();
    /// For that much game time, wherever it stands.
    void PlayFor(float seconds);

private:
    void PlayUntil(const std::function<bool()>& isDone);
    void NoteProgress();
    /// For the next look at the screen; on the board it ends early, with a move.
    void PlayOrWait();
    void AnswerScreen();
    void Tap(Vec2 point);

    Driver& driver_;
    Bot bot_;
    std::string lastControl_;
    int level_;
    int stars_;
    float secondsWithoutProgress_ = 0;
    float secondsWithoutATap_ = 0;
};

} // namespace lorimel::drive
