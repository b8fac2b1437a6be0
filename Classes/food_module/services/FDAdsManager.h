// Says whether ads may be shown. That is a launch setting, and it is off in the shipped game.
#pragma once

namespace lantern {

class FDAdsManager {
public:
    static FDAdsManager& getInstance();

    /// Preloads the ads that may be shown.
    void startUp() const;
    bool isShowCrossAds() const;
    bool isShowBannerAds() const;
};

} // namespace lantern
