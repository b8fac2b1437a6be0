// The note, from the child's finger to the fortune. The step scripts play the usual way.

#include "dishes/fortune_cookies/FCEat.h"
#include "dishes/fortune_cookies/FCPasteTip.h"
#include "dishes/fortune_cookies/FCWriteWord.h"
#include "engine/files/Files.h"
#include "engine/render/Image.h"
#include "engine/ui/Button.h"
#include "food_module/Kitchen.h"
#include "support/GameTest.h"
#include "support/Matchers.h"

#include <set>

namespace lantern {
namespace {

// Follows a note across three steps: it is written, pasted into a cookie and read as a fortune.
// Notes carry no name here and are told from other sprites by their size.
class NotesTest : public GameTest {
protected:
    template <class Step>
    Step* open()
    {
        const Ref<Step> opened = Step::create();
        step = opened.get();
        runScreen(opened);
        wait(1.5);
        return opened.get();
    }

    // Goes on to the pasting step and points step at it, so pointers into the writing step must
    // not be used afterwards. Returns the picture saved on the way, or an empty image if it cannot
    // be loaded.
    Image saveNote()
    {
        pressNext(step);
        wait(1);
        step = shown<FCPasteTip>();
        return Image::load(files().writablePath(dishes::fortuneCookies.savedPicture)).value_or(Image());
    }

    /// From the bottom of the stack to its top.
    std::vector<Sprite*> notes() const
    {
        std::vector<Sprite*> found;
        for (const auto& child : step->contentLayer->children()) {
            auto* sprite = dynamic_cast<Sprite*>(child.get());
            // The exact size is the only mark of a note, so another sprite of 580 by 340 on this
            // layer would be counted as well.
            if (sprite && sprite->contentSize() == noteSize)
                found.push_back(sprite);
        }
        return found;
    }

    Vec2 cookie(int number) const { return step->find(numbered("cookie%d", number))->worldPosition(); }
    // A cookie's note exists from the start and is merely transparent, so its opacity tells
    // whether the cookie has been filled.
    bool holdsNote(int number) const { return step->find(numbered("tip%d", number))->opacity() > 0; }
    static Vec2 stack() { return at(215, 308); }

    static constexpr Size noteSize{580, 340};
    FDBaseScene* step = nullptr;
};

TEST_F(NotesTest, AFastStrokeHasNoGapsStaysOnThePaperAndIsWipedByTheReset)
{
    setScreenSize({640, 1280});
    open<FCWriteWord>();
    const Image blank = screenshot();
    press(at(0, 537));
    // A single move crosses the whole screen, so the line between its two ends has to be filled in
    // by the step.
    moveFinger(at(639, 537));
    lift();

    const Image drawn = screenshot();
    for (int x = 0; x < 640; ++x) {
        const bool isMarked = drawn.colorAt(at(x, 537)) != blank.colorAt(at(x, 537));
        // The paper is 580 wide and centred on 640, so it spans x from 30 to 610. Marks are
        // required from 50 to 590 and forbidden off the paper; the strips in between are left open
        // for the soft ends of the stroke.
        if (x >= 50 && x <= 590) {
            ASSERT_TRUE(isMarked) << x;
        } else if (x < 30 || x >= 610) {
            ASSERT_FALSE(isMarked) << x;
        }
    }

    const Vec2 resetButton{578, 1092};
    tap(resetButton);
    EXPECT_THAT(saveNote().colorAt(noteSize.centre()), isAbout(blank.colorAt(at(320, 537))));
}

TEST_F(NotesTest, TheNoteOnTopIsTheOneDrawnLast)
{
    open<FCWriteWord>();
    const Image blank = saveNote();
    const Color before = pixelAt(stack());
    EXPECT_THAT(before, isAbout(blank.colorAt(noteSize.centre())));

    open<FCWriteWord>();
    drag(at(200, 537), at(440, 537));
    const Image drawn = saveNote();
    // If the stroke had missed the centre, the last check could not tell the new note from the
    // blank one.
    ASSERT_NE(drawn.colorAt(noteSize.centre()), before);
    // The hint is removed first so that it cannot cover the pixel that is read from the stack.
    tips().removeMoveTip();
    EXPECT_THAT(pixelAt(stack()), isAbout(drawn.colorAt(noteSize.centre())));
}

TEST_F(NotesTest, ANoteThatIsGrabbedWhileItShrinksFillsNoSecondCookie)
{
    open<FCPasteTip>();
    drag(stack(), cookie(1));
    // No time passes after the first release, so the note still lies on the cookie and is
    // shrinking. Grabbing it now must not carry it on to the second one.
    press(cookie(1));
    moveFinger(cookie(2));
    lift();
    wait(1);
    EXPECT_TRUE(holdsNote(1));
    EXPECT_FALSE(holdsNote(2));
}

TEST_F(NotesTest, ANoteThatFindsNoEmptyCookieAlwaysReturnsToTheStack)
{
    open<FCPasteTip>();
    drag(stack(), cookie(1));
    // Counted from the bottom, this is the fifth note. The call to at throws if fewer are there.
    const Sprite* note = notes().at(4);

    drag(stack(), cookie(1));
    wait(1);
    EXPECT_THAT(note->position(), isNear(stack())) << "from a full cookie";

    drag(stack(), at(560, 100));
    wait(0.1);
    // Catches the note 0.1 seconds into its way back. It must still return to the stack and not to
    // the place where it was caught.
    drag(note->position(), at(100, 100));
    wait(1);
    EXPECT_THAT(note->position(), isNear(stack())) << "caught on its way back";

    press(stack());
    slideTo(cookie(2));
    cancel();
    wait(1);
    EXPECT_THAT(note->position(), isNear(stack())) << "from a cancelled touch";
    EXPECT_FALSE(holdsNote(2));
}

TEST_F(NotesTest, EveryFortuneComesUpAndIsReadBeforeTheNextCookieIsOffered)
{
    const auto* meal = open<FCEat>();
    meal->onEatFinished();
    // The button is the last child added when a cookie is finished. It stays at scale 0 until
    // between 7.8 and 8.3 seconds later, by which time the fortune has gone.
    const Node* eatAgain = step->contentLayer->children().back();
    ASSERT_TRUE(dynamic_cast<const Button*>(eatAgain));
    wait(7.8);
    EXPECT_EQ(eatAgain->scaleX(), 0);
    wait(0.5);
    EXPECT_GT(eatAgain->scaleX(), 0);
    EXPECT_TRUE(notes().empty());

    std::set<std::string> fortunes;
    // The fortune is read right after each call, when the newest note lies on top. If six were
    // drawn evenly and independently, 60 draws would miss one of them in about one run in 9,400.
    for (int eaten = 0; eaten < 60; ++eaten) {
        meal->onEatFinished();
        fortunes.insert(notes().back()->pictureFile());
    }
    EXPECT_EQ(fortunes.size(), 6);
    EXPECT_TRUE(fortunes.contains("res/stock/FortuneCookieTip.png"));
}

} // namespace
} // namespace lantern
