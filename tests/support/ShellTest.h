// A GameTest that listens to what the shell asks of the world around it: the ads provider and the item strips.
#pragma once

#include "engine/ui/Button.h"
#include "framework/AdsManager.h"
#include "support/GameTest.h"

namespace lantern {

class ShellTest : public GameTest, private AdProvider {
public:
    ShellTest();
    ~ShellTest() override;

    /// Taps a button of the open FDDialogLayer once it has popped up, and waits until the dialog has gone.
    void answerDialog(bool yes);
    /// The first button in the running scene that shows this picture, or null.
    static Button* buttonShowing(std::string_view file);

    /// Such as "show 2723", since the last call.
    std::vector<std::string> takeAdRequests() { return std::exchange(adRequests_, {}); }
    std::vector<std::string> takeStripEvents() { return std::exchange(stripEvents_, {}); }

private:
    void preload(ADS_TYPE kind) override { note("preload", kind); }
    void show(ADS_TYPE kind) override { note("show", kind); }
    void setVisible(ADS_TYPE kind, bool visible) override { note(visible ? "reveal" : "hide", kind); }
    void setBannerLayout(int layoutCode) override { adRequests_.push_back(fmt::format("layout {}", layoutCode)); }
    void note(std::string_view request, ADS_TYPE kind);

    std::vector<std::string> adRequests_;
    std::vector<std::string> stripEvents_;
    std::vector<Ref<EventListener>> listeners_;
};

} // namespace lantern
