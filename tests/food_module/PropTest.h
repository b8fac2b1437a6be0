// The fixture for components, props and processes: plain square props, and a record of the callbacks that fired.
#pragma once

#include "engine/audio/Audio.h"
#include "engine/render/Sprite.h"
#include "support/GameTest.h"

namespace lantern {

using testing::ElementsAre;
using testing::IsEmpty;

class PropTest : public GameTest {
public:
    static constexpr Color red{255, 0, 0};
    static constexpr Color blue{0, 0, 255};

    PropTest() { addPicture("prop.png", {100, 100}, red); }

    /// A red square of 100 points in the running scene.
    static Sprite* addProp(Vec2 position)
    {
        Sprite* prop = scene().add(Sprite::create("prop.png"));
        prop->setPosition(position);
        return prop;
    }

    /// A callback of any arguments that records the event, and a touch filter that does so and accepts.
    auto note(std::string event)
    {
        return [this, event = std::move(event)](const auto&...) { events_.push_back(event); };
    }

    auto noteAndAccept(std::string event)
    {
        return [record = note(std::move(event))](const Touch&) {
            record();
            return true;
        };
    }

    std::vector<std::string> takeEvents() { return std::exchange(events_, {}); }
    static std::vector<std::string> loops() { return audio().soundingLoops(); }
    void leaveScene() { runScreen(Layer::create()); }

    /// Plays the round twice. The first fills the caches, so the second must leave no more objects alive.
    static void expectNothingLeftAlive(const Callback<>& round)
    {
        round();
        const int objects = Object::liveCount();
        round();
        EXPECT_EQ(Object::liveCount(), objects);
    }

private:
    std::vector<std::string> events_;
};

} // namespace lantern
