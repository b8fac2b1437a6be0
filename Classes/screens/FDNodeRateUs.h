// The pop-up that asks for a rating. The running scene owns it. The first answer counts: its callback runs at once,
// while the pop-up starts to shrink away, and "ok" also opens the store.
#pragma once

#include "food_module/node/FDNodeBase.h"

namespace lantern {

class FDNodeRateUs : public FDNodeBase {
public:
    static Ref<FDNodeRateUs> create();
    static void show(Callback<> no, Callback<> ok);
    bool init() override;

    Callback<> onOk;
    Callback<> onNo;

private:
    enum class Answer { no, ok };

    void answer(Answer answer);

    bool isAnswered_ = false;
};

} // namespace lantern
