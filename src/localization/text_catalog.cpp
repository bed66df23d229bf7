/*
 * Looks texts up by language and key, reading a language's JSON asset on first use and keeping the
 * result in memory. Lookups and preloading both go through TextsOf, which calls Read once for each
 * language id.
 */
#include "localization/text_catalog.h"

#include <utility>

#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/storage/json.h"
#include "localization/string_localized.h"

namespace zentrail {

TextCatalog::TextCatalog(std::string asset_folder) : folder_(std::move(asset_folder)) {}

const std::string& TextCatalog::Find(const std::string& language_id, const std::string& key) {
    const Texts& own = TextsOf(language_id);
    if (const auto found = own.find(key); found != own.end()) return found->second;
    // The key is stored as its own English text, so the returned reference points into the map and
    // not at a caller's temporary.
    return TextsOf(string_localized::EN).try_emplace(key, key).first->second;
}

void TextCatalog::Prepare(const std::string& language_id) {
    TextsOf(language_id);
    TextsOf(string_localized::EN);
}

TextCatalog::Texts& TextCatalog::TextsOf(const std::string& language_id) {
    const auto [language, is_new] = languages_.try_emplace(language_id);
    if (is_new) language->second = Read(language_id);
    return language->second;
}

TextCatalog::Texts TextCatalog::Read(const std::string& language_id) const {
    try {
        const Json file = Json::LoadAsset(fmt::format("{}/{}.json", folder_, language_id));
        Texts texts;
        for (const std::string& key : file.Keys()) texts.emplace(key, file[key].String());
        return texts;
    } catch (const Error& error) {
        Log::Error("No {} texts: {}", language_id, error.what());
        // The empty result is kept like any other, so a language whose file fails is not read
        // again and falls back to English.
        return {};
    }
}

}  // namespace zentrail
