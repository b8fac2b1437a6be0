// The last step of the fortune cookies: the child drags six notes from a stack, her own on top, each into a cookie.
#pragma once

#include "food_module/layer/FDBaseScene.h"

#include <optional>

namespace lantern {

class FDComponentTouchMove;
class Layout;

class FCPasteTip : public FDBaseScene {
public:
    /// Of a cookie that has taken a note.
    static constexpr int filledTag = 254;

    static Ref<FCPasteTip> create();

    bool init() override;

private:
    void stackNote(std::string_view file);
    void dropNote(FDComponentTouchMove& drag);
    std::optional<int> emptyCookieAt(Vec2 point) const;
    void tuckIn(Node& note, int number);
    void countNote(int number);
    Node* cookie(int number) const;

    Ref<Layout> cookies_;
    int notesIn_ = 0;
};

} // namespace lantern
