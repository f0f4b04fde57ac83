#include "engine/ui/Alignment.h"

Alignment ValueFormat<Alignment>::Parse(std::string_view text) {
    constexpr int kWordsPerAxis = 3;
    Alignment alignment;
    for (const std::string_view word : Words(text)) {
        const int choice = ParseChoice(word, {"left", "center", "right", "top", "middle", "bottom"});
        // Every axis starts centred, so "left center" is as good as "left middle".
        if (word == "center" || word == "middle") continue;
        alignment.share[choice / kWordsPerAxis] = static_cast<float>(choice % kWordsPerAxis) / 2;
    }
    return alignment;
}
