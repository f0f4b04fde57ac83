/*
 * Loads the text assets of the tables and hands each to its row class, which parses it later, at
 * its own first lookup. That lookup calls Initialize, so loading needs no explicit start.
 */
#include "framework/config/ConfigManager.h"

#include <array>
#include <type_traits>

#include "engine/scene/Resources.h"
#include "framework/config/Tables.h"
#include "framework/util/VexaUtils.h"

namespace {

template <class Row>
std::string AssetOf(const std::string& language) {
    const bool chinese = std::is_same_v<Row, StringTemplate> && language == "chinese";
    return chinese ? Row::tableName() + "_Chinese" : Row::tableName();
}

template <class... Rows>
void ReadTexts(const std::string& language) {
    // Every asset is loaded before any table receives one, so a throw here leaves all tables as
    // they were. Both expansions run left to right, which keeps each text with its own row class.
    std::array texts{ConfigManager::GetConfigText(AssetOf<Rows>(language))...};
    auto text = texts.begin();
    (Rows::SetSerializeCsv(std::move(*text++)), ...);
}

}  // namespace

void ConfigManager::Initialize() {
    if (sInitialized) return;
    // Set before the work, so that a table lookup made inside onLanguageConvert returns at the
    // check above instead of recursing.
    sInitialized = true;
    try {
        std::string language = VexaUtils::GetLanguage();
        if (onLanguageConvert) language = onLanguageConvert(language);
        ReadTexts<CombatLevelTemplate, CompetitionTemplate, EnemyPropertyTemplate, EnemyTemplate, GuideTemplate,
                  HeadDropTemplate, HeadSkinTemplate, MessageTemplate, NameTemplate, PlayerBaseTemplate,
                  PlayerSkinTemplate, RacketChooseTemplate, RacketSkinTemplate, ShopTemplate, SignInTemplate,
                  SkillTemplate, SoundTemplate, StringTemplate>(language);
    } catch (...) {
        // Lets the next call try again after a failed load.
        sInitialized = false;
        throw;
    }
}

void ConfigManager::Reset() {
    sInitialized = false;
    Initialize();
}

std::string ConfigManager::GetConfigText(std::string_view name) {
    return Resources::ReadText(name);
}
