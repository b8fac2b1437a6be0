// The third step of the fortune cookies: the child drags the cutter onto each of the six marks on the sheet of dough.
#pragma once

#include "food_module/layer/FDBaseScene.h"

#include <vector>

namespace lantern {

class FDComponentTouchMove;
class Layout;

class FCCutDough : public FDBaseScene {
public:
    static Ref<FCCutDough> create();

    bool init() override;

private:
    void awaitDrag();
    void drop();
    void cut(int number);
    void countCut();
    void sendCutterBack(Callback<> done = {});
    void finish();

    Node* mark(int number) const;
    Node* circle(int number) const;

    Ref<Layout> sheet_;
    Weak<Sprite> cutter_;
    Weak<FDComponentTouchMove> drag_;
    std::vector<int> uncutMarks_;
    int cutCount_ = 0;
};

} // namespace lantern
