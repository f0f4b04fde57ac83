#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// One game that the cross-promotion may show.
struct MoreGameInfo {
    std::string bundleID;
    std::string name;
    std::string title;
    std::string buttonText;
    std::string gif;          // where the picture is downloaded from
    std::string gifFileName;  // its name in the cache
    std::string gifHash;      // its MD5 digest, in upper case
    std::string url;          // the store page
    int priority = 1;         // its weight when a card is picked

    std::string TempGifPath;  // for the screen that shows the cards
    bool Completed = false;   // the cached picture is verified or freshly downloaded

    std::string GifLocalPath() const;
};

// The manifest of the cross-promotion.
struct VexaMoreGameData {
    // Throws std::runtime_error for a text that is not JSON or has a field of the wrong type. Leaves out each entry
    // whose picture's name is not a plain file name, since that could lead out of the cache.
    static VexaMoreGameData Parse(std::string_view text);

    std::int64_t timestamp = 0;
    bool enable = true;
    std::string bundleId;
    std::vector<MoreGameInfo> info;
};
