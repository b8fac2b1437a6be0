// Keeps a run's screenshots: as numbered files in a folder, and reduced, with captions, on contact sheets.
#pragma once

#include "engine/render/Image.h"

#include <string>
#include <vector>

namespace lantern {

class Album {
public:
    /// Either may be empty. The numbered files of an earlier run are removed from the folder.
    Album(std::string folder, std::string sheetFile);

    void add(const Image& shot, const std::string& caption);
    /// The first sheet has the given name; further ones are numbered from 2.
    void writeSheets() const;

    static void write(const Image& image, const std::string& path);

private:
    struct Thumbnail {
        Image picture;
        std::string caption;
    };

    static Image compose(std::span<const Thumbnail> thumbnails);

    std::string folder_;
    std::string sheetFile_;
    std::vector<Thumbnail> thumbnails_;
    int count_ = 0;
};

} // namespace lantern
