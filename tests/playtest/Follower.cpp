/*
 * Plays a scene in a loop: it gives the rules a round and, when none of them played, answers a
 * dialog, presses the next button or waits a moment. All times are read from the player's clock.
 * The count of turns for each rule, and the time of the last turn of a rule with a limit, decide
 * how long the next button is held back. The player and the rules are held by reference and must
 * outlive the follower.
 */
#include "playtest/Follower.h"

#include "engine/scene/Director.h"
#include "engine/ui/Button.h"
#include "food_module/layer/FDDialogLayer.h"
#include "food_module/services/fdUtils.h"
#include "framework/NUVMoreGameManager.h"
#include "playtest/ScriptedPlayer.h"

#include <algorithm>

namespace lantern {
namespace {

/// For a whole scene, in seconds of the game's time.
constexpr double patience = 300;
/// How long the next button waits for an optional rule's thing to turn up.
constexpr double patienceForOptionalRules = 3;
constexpr double secondsBetweenLooks = 0.1;
constexpr double dialogPopSeconds = 0.8;

/// What `fdUtils::popDialog` has put up, of whatever kind.
Query poppedDialog()
{
    return {"a pop-up", [](Node& node) { return fdUtils::isPoppedDialog(node); }};
}

bool isDialogOpen()
{
    return NUVMoreGameManager::getInstance().isShowing() || ScriptedPlayer::sees(ofType<FDDialogLayer>()) ||
           ScriptedPlayer::sees(poppedDialog());
}

bool liesInDialog(const Node& node)
{
    for (const Node* above = &node; above; above = above->parent()) {
        if (dynamic_cast<const FDDialogLayer*>(above) || fdUtils::isPoppedDialog(*above))
            return true;
    }
    return false;
}

} // namespace

// The scene running now is the one to be finished, so construct this after the scene has started.
// The wait for optional rules also counts from here.
Follower::Follower(ScriptedPlayer& player, const std::vector<Rule>& rules, Condition done)
    : player_(player), rules_(rules), done_(std::move(done)), scene_(director().runningScene()), turns_(rules.size()),
      lastOptionalTurn_(player.secondsPlayed())
{
}

bool Follower::applies(const Rule& rule)
{
    return std::ranges::all_of(rule.conditions, [](const Condition& holds) { return holds(); }) && rule.subject.first();
}

void Follower::run()
{
    // One deadline covers the whole run; progress does not extend it.
    const double deadline = player_.secondsPlayed() + patience;
    while (!isOver()) {
        if (player_.secondsPlayed() > deadline)
            giveUp();
        if (playRound() || isOver())
            continue;
        if (isDialogOpen())
            answerDialog();
        else if (ScriptedPlayer::sees(nextButton()) && !isWaitingForOptionalRules())
            player_.pressNext();
        else
            player_.wait(secondsBetweenLooks);
    }
}

bool Follower::isOver() const
{
    // The condition comes last, so it is not asked once the scene is changing or gone.
    return director().isChangingScene() || director().runningScene() != scene_ || director().hasEnded() || done_();
}

void Follower::answerDialog()
{
    const Query noButton = picture("popup_btn_no.png").inside(ofType<FDDialogLayer>());
    const Query popUpButton = ofType<Button>().inside(poppedDialog()).touchable();
    // Its buttons are in place only once it has popped in.
    player_.wait(dialogPopSeconds);
    // This case comes first because the screen it tests for is tapped in the middle, without
    // looking for a button.
    if (NUVMoreGameManager::getInstance().isShowing()) {
        player_.tap(director().visibleRect().centre());
    } else if (const Node* button = noButton.first()) {
        player_.tap(noButton.grip(*button));
    } else if (const std::vector<Node*> buttons = popUpButton.all(); !buttons.empty()) {
        // Nothing is known of a pop-up's buttons, so each look tries the next of them.
        const Node& button = *buttons[dialogAnswers_++ % buttons.size()];
        player_.note("answer the pop-up with " + describe(button));
        player_.tap(popUpButton.grip(button));
    }
}

bool Follower::playRound()
{
    bool played = false;
    // Any turn may end the scene, so this is checked again before each rule.
    for (std::size_t index = 0; index < rules_.size() && !isOver(); ++index) {
        const Rule& rule = rules_[index];
        // Playing comes last, after the checks, and a turn counts only if the player reports that
        // it was played.
        if (!isWanted(index) || !applies(rule) || !player_.play(rule, turns_[index]))
            continue;
        ++turns_[index];
        played = true;
        if (rule.limit)
            lastOptionalTurn_ = player_.secondsPlayed();
    }
    return played;
}

// Once the next button shows, rules without a limit are held back, while those with a limit may
// still use up their turns.
bool Follower::isWanted(std::size_t index) const
{
    const Rule& rule = rules_[index];
    // Under a dialog only a rule that answers it can do anything, and the next button cannot be pressed.
    if (isDialogOpen()) {
        const Node* subject = rule.subject.first();
        if (!subject || !liesInDialog(*subject))
            return false;
    } else if (!rule.limit && ScriptedPlayer::sees(nextButton())) {
        return false;
    }
    return !rule.limit || hasTurnsLeft(index);
}

bool Follower::hasTurnsLeft(std::size_t index) const
{
    // A rule without a limit counts as having no turns left, so it does not hold up the next
    // button. That is why isWanted looks at the limit first.
    return turns_[index] < rules_[index].limit.value_or(0);
}

// Unused turns delay the next button for 3 s after the last optional turn, whether or not their
// rules apply. If that turn was at 20 s, the button is free after 23 s.
bool Follower::isWaitingForOptionalRules() const
{
    if (player_.secondsPlayed() > lastOptionalTurn_ + patienceForOptionalRules)
        return false;
    for (std::size_t index = 0; index < rules_.size(); ++index) {
        if (hasTurnsLeft(index))
            return true;
    }
    return false;
}

void Follower::giveUp() const
{
    std::string reason = fmt::format("the step is not finished after {} s", patience);
    // Lists how often each rule was played and whether it applies now, which tells a rule that had
    // no effect from one that found nothing.
    for (std::size_t index = 0; index < rules_.size(); ++index) {
        const Rule& rule = rules_[index];
        reason += fmt::format("\n  {:4} x {} {}{}", turns_[index], rule.verb, rule.subject.description(),
                              applies(rule) ? " (applies now)" : "");
    }
    player_.fail(reason);
}

} // namespace lantern
