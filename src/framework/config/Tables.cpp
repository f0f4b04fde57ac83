/*
 * Resolves a message's comma list of keys to string table rows, skipping empty entries.
 */
#include "framework/config/Tables.h"

void MessageTemplate::Resolve() {
    for (const std::string& textKey : CommaList(textKeys)) {
        if (!textKey.empty()) textList.push_back(StringTemplate::Tem(textKey));
    }
    if (!textList.empty()) text = textList.front();
}
