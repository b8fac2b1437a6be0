// Plays one list of rules for ScriptedPlayer::follow. Each round gives every rule a turn, so a rule that keeps
// applying to no effect, like a child tapping a bowl that is done with, starves none of the others.
#pragma once

#include "playtest/Rule.h"

namespace lantern {

class Scene;

class Follower {
public:
    /// An empty condition never holds.
    Follower(ScriptedPlayer& player, const std::vector<Rule>& rules, Condition done);

    /// Returns when the condition holds or the scene begins to change.
    void run();

    static bool applies(const Rule& rule);

private:
    bool isOver() const;
    /// With a rule's thing inside it, a dialog is the rule's; any other the follower answers itself.
    void answerDialog();
    bool playRound();
    bool isWanted(std::size_t index) const;
    bool hasTurnsLeft(std::size_t index) const;
    bool isWaitingForOptionalRules() const;
    [[noreturn]] void giveUp() const;

    ScriptedPlayer& player_;
    const std::vector<Rule>& rules_;
    Condition done_;
    Weak<Scene> scene_;
    std::vector<int> turns_;
    double lastOptionalTurn_;
    std::size_t dialogAnswers_ = 0;
};

} // namespace lantern
