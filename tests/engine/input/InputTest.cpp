/*
 * Sends simulated touches and posted events through input() and compares who heard them. Each test
 * listener adds its letter to one shared string, so that string records both the order and the
 * phase of every call.
 */
#include "engine/input/Input.h"
#include "support/EngineTest.h"

namespace lantern {
namespace {

class InputTest : public EngineTest {
protected:
    /// Claims every touch; notes its letter at a begin, the capital at an end.
    Ref<TouchListener> listener(char letter)
    {
        auto made = make<TouchListener>();
        made->onBegan = [this, letter](const Touch&) {
            // Returning true claims the touch; the end is then delivered to this listener too.
            heard += letter;
            return true;
        };
        made->onEnded = [this, letter](const Touch&) { heard += static_cast<char>(std::toupper(letter)); };
        return made;
    }

    static Node* addListening(Node& parent, int z, const Ref<Listener>& listener)
    {
        Node* node = parent.add(Node::create(), z);
        node->addListener(listener);
        return node;
    }

    std::string heard;
};

// After a and b, by priority, comes c, whose global z lifts it above the rest. Then d, added after
// the pot at the same z, the pot's child e, the pot's own f, its child g at -1, and h with its
// positive priority. Once f swallows, g and h hear nothing.
TEST_F(InputTest, NegativePrioritiesHearFirstThenTheSceneFromTheTopUntilOneSwallows)
{
    const auto first = listener('a');
    const auto second = listener('b');
    const auto last = listener('h');
    const auto middle = listener('f');
    input().addListener(last, 1);
    input().addListener(second, -1);
    input().addListener(first, -2);
    Node* pot = addListening(scene(), 1, middle);
    addListening(*pot, -1, listener('g'));
    addListening(*pot, 0, listener('e'));
    addListening(scene(), 1, listener('d'));
    addListening(scene(), 0, listener('c'))->setGlobalZ(1);

    tap({5, 5});
    EXPECT_EQ(std::exchange(heard, ""), "abcdefghABCDEFGH");
    middle->swallows = true;
    tap({5, 5});
    EXPECT_EQ(heard, "abcdefABCDEF");
}

TEST_F(InputTest, EachFingerKeepsItsOwnListenerAlsoWhenTheNodeChangesParent)
{
    const auto upper = listener('u');
    upper->swallows = true;
    Node* node = addListening(scene(), 2, upper);
    press({5, 5}, 0);
    const auto cover = listener('c');
    cover->swallows = true;
    Node* other = addListening(scene(), 3, cover);
    // The cover lies on top and swallows, so the second finger never reaches the first listener.
    press({5, 5}, 1);

    node->removeFromParent();
    other->addChild(node);
    frames(1);
    lift(0);
    lift(1);
    EXPECT_EQ(heard, "ucUC");
}

TEST_F(InputTest, AListenerMayRemoveItselfAndThoseAfterIt)
{
    addListening(scene(), 1, listener('b'));
    auto sweeper = make<TouchListener>();
    // The 40 characters are too long for the usual in-place string storage, so using them after
    // the removals would touch freed memory if the running callback had been destroyed.
    sweeper->onBegan = [this, text = std::string(40, 's')](const Touch&) {
        scene().removeAllListeners();
        scene().removeAllChildren();
        heard += text.substr(0, 1);
        return true;
    };
    // The exchange empties the test's own reference, so it can't keep the listener alive.
    addListening(scene(), 2, std::exchange(sweeper, nullptr));
    tap({5, 5});
    EXPECT_EQ(heard, "s");
}

TEST_F(InputTest, PostedEventsReachListenersOfTheirNameForAsLongAsTheyAreHeld)
{
    auto bell = make<EventListener>("ring", [](void* count) { ++*static_cast<int*>(count); });
    input().addListener(bell, -1);
    int count = 0;
    input().post("ring", &count);
    input().post("knock", &count);
    // This was the test's only reference; the input's registration must not keep the listener
    // alive.
    bell = nullptr;
    input().post("ring", &count);
    EXPECT_EQ(count, 1);
}

} // namespace
} // namespace lantern
