// The request to rate the game.
#pragma once

namespace lantern {

class NUVInternalLibManager {
public:
    static NUVInternalLibManager& getInstance();

    /// Opens the store address of the launch settings, if there is one.
    void rateUs() const;
};

} // namespace lantern
