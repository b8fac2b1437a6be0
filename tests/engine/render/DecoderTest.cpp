// The decoding workers, with one worker held up by a picture whose reading waits until the test lets it go.
#include "engine/render/Decoder.h"

#include "engine/render/PendingPixels.h"
#include "engine/render/Sprite.h"
#include "support/EngineTest.h"

#include <atomic>
#include <chrono>
#include <future>
#include <new>
#include <thread>

namespace lantern {
namespace {

using DecoderTest = EngineTest;
using namespace std::chrono_literals;

/// A reading that holds up its worker until it is let go.
class Gate {
public:
    // The reading keeps a pointer to its gate, so the gate must outlive it. It can run only once,
    // as a promise throws when its value is set a second time.
    Decoder::Read read()
    {
        return [this] {
            begun_.set_value();
            released_.wait();
            return std::optional<Image>(Image(3, 3, colors::white));
        };
    }
    void waitUntilBegun() { begun_.get_future().wait(); }
    void release() { release_.set_value(); }

private:
    std::promise<void> begun_;
    std::promise<void> release_;
    // Declared after release_, because members are initialised in the order of their declaration
    // and this one takes its future from that promise.
    std::shared_future<void> released_ = release_.get_future().share();
};

/// A reading that says whether it has run.
Decoder::Read watched(std::atomic<bool>& hasRun)
{
    return [&hasRun] {
        hasRun = true;
        return std::optional<Image>(Image(2, 2, colors::white));
    };
}

// Only asks, and so leaves the decoding to a worker, where take() would decode a queued picture on
// this thread.
void waitUntilDone(const PendingPixels& pixels)
{
    while (!pixels.isDone())
        std::this_thread::yield();
}

TEST_F(DecoderTest, APictureIsDecodedWhereItIsNeededIfNoWorkerIsFreeAndOtherwiseWaitedForAlone)
{
    Decoder decoder(1);
    Gate gate;
    const auto held = decoder.start(gate.read(), {3, 3});
    gate.waitUntilBegun();
    std::atomic<bool> otherHasRun = false;
    const auto other = decoder.start(watched(otherHasRun), {2, 2});

    std::atomic<bool> neededHasRun = false;
    const auto needed = decoder.start(watched(neededHasRun), {2, 2});
    // The only worker is still held, so these pixels can come only from a reading run by this
    // thread.
    EXPECT_TRUE(needed->take());
    EXPECT_TRUE(neededHasRun);

    std::optional<TexturePixels> waitedFor;
    // Taking a picture that is being decoded blocks until its worker is through. It needs a thread
    // of its own, since this one has yet to open the gate.
    std::thread waiter([&] { waitedFor = held->take(); });
    // Time for the waiter to run the wrong reading if it would. A slow machine can hide that but
    // not fail the test, as the held worker cannot reach the queue.
    std::this_thread::sleep_for(100ms);
    EXPECT_FALSE(otherHasRun) << "the one who waits leaves the queue to the workers";
    gate.release();
    waiter.join();
    ASSERT_TRUE(waitedFor);
    EXPECT_EQ(waitedFor->pixels.size(), Size(3, 3));

    waitUntilDone(*other);
    EXPECT_TRUE(otherHasRun);
    EXPECT_TRUE(other->take());
}

TEST_F(DecoderTest, APictureThatSpringsUpFromNothingIsNotWaitedForUntilItHasASize)
{
    Decoder decoder(1);
    Gate gate;
    const auto held = decoder.start(gate.read(), {3, 3});
    gate.waitUntilBegun();
    std::atomic<bool> hasRun = false;
    auto* sprite =
        scene().add(Sprite::create(make<Texture>(Size{2, 2}, decoder.start(watched(hasRun), {2, 2}), "up.png")));
    sprite->setPosition({320, 480});
    sprite->setScale(0);
    screenshot();
    EXPECT_FALSE(hasRun);

    // The worker is still held, so the frame that shows it decodes it.
    sprite->setScale(1);
    EXPECT_EQ(pixelAt({320, 480}), colors::white);
    EXPECT_TRUE(hasRun);
    gate.release();
    // The gate goes before the decoder, being declared after it, so the worker must have left its
    // reading by then.
    waitUntilDone(*held);
}

TEST_F(DecoderTest, APictureDroppedWhileQueuedIsNotDecodedAndOneDroppedWhileDecodingGoesQuietly)
{
    Decoder decoder(1);
    Gate gate;
    auto held = decoder.start(gate.read(), {3, 3});
    gate.waitUntilBegun();
    std::atomic<bool> droppedHasRun = false;
    // The handle is thrown away at once, which drops the picture while the worker is still busy
    // with the held one.
    decoder.start(watched(droppedHasRun), {2, 2});
    held = nullptr;
    gate.release();

    std::atomic<bool> nextHasRun = false;
    const auto next = decoder.start(watched(nextHasRun), {2, 2});
    waitUntilDone(*next);
    EXPECT_FALSE(droppedHasRun);
    EXPECT_TRUE(next->take());
}

TEST_F(DecoderTest, AReadingThatThrowsFailsOnlyItsOwnPicture)
{
    Decoder decoder(1);
    const auto failing = decoder.start([]() -> std::optional<Image> { throw std::bad_alloc(); }, {2, 2});
    waitUntilDone(*failing);
    // The exception comes back as missing pixels, and the caller, who knows the file's name, has
    // it reported.
    EXPECT_FALSE(failing->take());
    failing->reportFailure("greedy.png");
    expectError("greedy.png");

    std::atomic<bool> hasRun = false;
    const auto next = decoder.start(watched(hasRun), {2, 2});
    waitUntilDone(*next);
    EXPECT_TRUE(next->take());
}

} // namespace
} // namespace lantern
