// The request to rate the game.
#pragma once

namespace lantern {

class NUVInternalLibManager {
public:
    static NUVInternalLibManager& getInstance();
    virtual ~NUVInternalLibManager() = default;

    /// Opens the store address of the launch settings, if there is one.
    virtual void rateUs() const;
};

} // namespace lantern
