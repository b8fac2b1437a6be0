// From the drawing of the note to the fortune.
#include "dishes/fortune_cookies/FCEat.h"
#include "dishes/fortune_cookies/FCPasteTip.h"
#include "dishes/fortune_cookies/FCWriteWord.h"
#include "engine/files/Files.h"
#include "engine/render/Sprite.h"
#include "food_module/component/FDComponentTouchMove.h"
#include "playtest/steps/common/Table.h"
#include "support/Sampling.h"

#include <algorithm>

namespace lantern {
namespace {

const std::string savedNote(dishes::fortuneCookies.savedPicture);

Vec2 middleOfPaper()
{
    return at(320, 537);
}

// Works only where the chin's spot is still blank, because the colour there is read before the
// circle is drawn and must differ afterwards. Around (210, 537) that spot is (210, 442), the
// lowest point of the circle.
void drawFace(ScriptedPlayer& player, Vec2 centre)
{
    constexpr double radius = 95;
    const Vec2 chin = centre - Vec2{0, radius};
    const Color blank = player.pixelAt(chin);
    player.circle(centre, radius);
    player.check(player.pixelAt(chin) != blank, "the finger leaves a line");
    for (const double side : {-35, 35})
        player.drag(centre + Vec2{side, 40}, centre + Vec2{side, 15});
    player.press(centre + Vec2{50, -15});
    player.slideAround(centre + Vec2{0, -5}, 0.44);
    player.lift();
}

// The order matters: the brush must be chosen before the face is drawn, and the sticker comes last
// so that it can be dragged at once from the middle of the paper, where it is expected to appear.
void decorate(ScriptedPlayer& player, Style style)
{
    const auto choose = [&](const std::string& word) {
        pickFromCategory(player, style, player.waitFor(picture("color_icon_" + word + "_?.png")).worldPosition());
    };
    choose("scrip");
    // scrip/0.png is the plain paper, so it must be gone once another is chosen.
    player.check(!ScriptedPlayer::sees(picture("scrip/0.png")), "the paper changes");
    choose("brush");
    drawFace(player, middleOfPaper() - Vec2{110, 0});
    player.shot("drawn");
    choose("sticker");
    // The drag ends at (460, 567), and the check looks for a sticker near that same point: one
    // that appeared but did not follow the finger would fail.
    player.drag(middleOfPaper(), middleOfPaper() + Vec2{140, 30});
    player.check(ScriptedPlayer::sees(picture("sticker/*.png").near(middleOfPaper() + Vec2{140, 30})),
                 "a sticker is put on");
}

// The new face goes to the other half of the paper. The first circle spans x from 115 to 305, this
// one from 335 to 525, so they don't touch, and the note that is saved has a drawing on it again.
void startAfresh(ScriptedPlayer& player)
{
    player.shot("before the reset");
    player.tap(picture("dec_btn_reset.png"));
    player.check(!ScriptedPlayer::sees(picture("sticker/*.png")), "the reset takes the stickers off");
    player.check(ScriptedPlayer::sees(picture("scrip/0.png")), "the reset brings the plain paper back");
    drawFace(player, middleOfPaper() + Vec2{110, 0});
}

/// Each pixel of the screen that shows the paper, away from its round corners, against the saved note read at the same
/// point: between its pixels, as the driver reads the pictures that it draws scaled.
bool isSavedAsShown(const ScriptedPlayer& player, const Image& screen, const Rect& paper)
{
    constexpr double corner = 12;
    constexpr int tolerance = 8;
    const auto saved = Image::load(files().writablePath(savedNote));
    // A missing file or another size ends the comparison here, since the points below are taken
    // one to one from the paper to the note.
    if (!saved || saved->size() != paper.size)
        return false;
    const Vec2 low = player.pixelOf(screen, paper.origin + Vec2{corner, corner});
    const Vec2 high =
        player.pixelOf(screen, paper.origin + Vec2{paper.size.width - corner, paper.size.height - corner});
    int worst = 0;
    // Only pixels that lie wholly within the bounds are compared. From 10.3 to 20.6 these are 11
    // to 19: pixel 20 would reach to 21.
    for (int y = static_cast<int>(std::ceil(low.y)); y + 1 <= high.y; ++y) {
        for (int x = static_cast<int>(std::ceil(low.x)); x + 1 <= high.x; ++x) {
            const Vec2 middle{x + 0.5, y + 0.5};
            // The way goes from the screen's pixel to a point of the scene, and from there to the
            // paper's own corner, so it holds for any size of window.
            const Color kept = smoothColorAt(*saved, player.pointOf(screen, middle) - paper.origin);
            const Color shown = screen.colorAt(middle);
            worst = std::max({worst, abs(kept.r - shown.r), abs(kept.g - shown.g), abs(kept.b - shown.b)});
        }
    }
    // The worst channel of the worst pixel decides: a single difference of 9 is enough to fail.
    return worst <= tolerance;
}

void writeNote(ScriptedPlayer& player, Style style)
{
    Image screen;
    Rect paper;
    const auto draw = [&](ScriptedPlayer&, Node& sheet, Vec2) {
        decorate(player, style);
        if (style == Style::second)
            startAfresh(player);
        // The picture and the box must be taken here, while the sheet is still on the screen; once
        // the step leads on, there is nothing left to compare the file with.
        screen = player.screenshot();
        paper = boxOnScreen(sheet);
    };
    player.follow({when(picture("scrip/?.png")).once().perform("draw on", draw)});
    // The file is read only after the next scene has come up, when the note has been saved.
    player.waitForScreen("FCPasteTip");
    player.check(isSavedAsShown(player, screen, paper), "the saved note is what was drawn");

    // If nothing can be moved, the cast of null gives null, and the check fails instead of reading
    // through it.
    const auto* top = dynamic_cast<Sprite*>(carrying<FDComponentTouchMove>().first());
    player.check(top && top->pictureFile().ends_with(savedNote), "the child's note lies on top of the stack");
}

void fillCookies(ScriptedPlayer& player, Style style)
{
    const Query note = carrying<FDComponentTouchMove>();
    // Cookies with the filled tag are passed over, so a note goes to one that is still empty.
    const Query emptyCookie =
        named("cookie?").where([](Node& cookie) { return cookie.tag() != FCPasteTip::filledTag; });
    // The second style first drops a note beside its place, 250 to the right and 100 down, before
    // it fills the cookies.
    player.follow({
        when(note).onlyIf(style == Style::second).once().dragBy({250, -100}),
        when(note).dragTo(emptyCookie),
    });
}

const StepScript<FCWriteWord> writing(writeNote);
const StepScript<FCPasteTip> filling(fillCookies);
const StepScript<FCEat> eating(dine);

} // namespace
} // namespace lantern
