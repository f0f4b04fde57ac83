/*
 * Maps a locale's language code to a word by a linear search of a small table, with Chinese
 * handled first because its script depends on the country.
 */
#include "engine/platform/Language.h"

#include <utility>

namespace {

constexpr std::pair<std::string_view, std::string_view> kLanguages[] = {
    {"ar", "arabic"},     {"de", "german"},     {"en", "english"},  {"es", "spanish"}, {"fr", "french"},
    {"id", "indonesian"}, {"it", "italian"},    {"ja", "japanese"}, {"ko", "korean"},  {"nl", "dutch"},
    {"pl", "polish"},     {"pt", "portuguese"}, {"ru", "russian"},  {"sv", "swedish"}, {"th", "thai"},
    {"tr", "turkish"},    {"vi", "vietnamese"},
};

}  // namespace

std::string LanguageName(std::string_view code, std::string_view country) {
    if (code == "zh") {
        if (country.empty()) return "chinese";
        // Taiwan, Hong Kong and Macau get the traditional script; "CN", "SG" or another country
        // gets the simplified one.
        return country == "TW" || country == "HK" || country == "MO" ? "chinesetraditional" : "chinesesimplified";
    }
    for (const auto& [known, name] : kLanguages) {
        if (known == code) return std::string(name);
    }
    return "unknown";
}
