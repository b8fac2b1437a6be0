// Reads the property list of an ingredient process. The first thing that is wrong with it (the file, a missing key,
// a picture that does not exist) is logged as one error; what is read after that is empty or zero.
#pragma once

#include "engine/core/Geometry.h"
#include "engine/files/Value.h"

#include <string>

namespace lantern {

/// Numbered pictures, from `begin` to `end` inclusive.
struct FrameRange {
    std::string format;
    int begin = 0;
    int end = 0;
};

class ProcessPlist {
public:
    ProcessPlist(std::string path, Vec2 designOffset);

    bool isUsable() const { return usable_; }
    bool has(const std::string& key) const;

    std::string text(const std::string& key);
    /// The name of a picture or particle file that exists.
    std::string file(const std::string& key);
    std::string fileOrEmpty(const std::string& key);
    int integer(const std::string& key);
    bool flag(const std::string& key) { return value(key).asBool(); }
    /// A point as it is stored, and a place of the design area brought into the scene.
    Vec2 point(const std::string& key);
    Vec2 place(const std::string& key) { return point(key) + designOffset_; }
    /// The format under this key with the numbers under "begin" and "end".
    FrameRange frames(const std::string& formatKey);

    void reject(const std::string& key, const std::string& reason);

private:
    const Value& value(const std::string& key);
    void requireFile(const std::string& key, const std::string& name);

    std::string path_;
    Vec2 designOffset_;
    ValueMap values_;
    bool usable_ = true;
};

} // namespace lantern
