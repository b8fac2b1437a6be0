// The sixth step of the fortune cookies: the child draws a note with a finger, on a paper and with a brush of her
// choice, and puts stickers on it. All of that is optional, so the next button shows at once; it saves the note.
#pragma once

#include "food_module/layer/FDDecorationBaseScene.h"

namespace lantern {

struct Touch;

class FCWriteWord : public FDDecorationBaseScene {
public:
    static Ref<FCWriteWord> create();

    bool init() override;

private:
    void layPaper();
    void addResetButton();
    void addCategories();
    void addCategory(std::string_view word, void (FCWriteWord::*offer)(), bool selectNow);
    void offerPapers();
    void offerBrushes();
    void offerStickers();

    void drawStroke(const Touch& touch);
    void changeBrush(int number);
    void addSticker(int number);
    void startAfresh();
    void saveNote();

    Ref<Sprite> paper_;
    /// Covers the whole screen, so it is painted in the touches' own coordinates.
    Ref<RenderTexture> canvas_;
    Rect drawingArea_;
    /// Stamped into the canvas; it is never in the scene.
    Ref<Sprite> brush_;
    std::vector<Ref<Sprite>> stickers_;
};

} // namespace lantern
