/*
 * Holds the preferences in one map for the whole process and mirrors it to a JSON file and a
 * second copy. Open fills the map, setters change it and mark it unsaved, Tick saves when changes
 * have waited long enough, and Close saves and empties it. Each save works on a frozen copy of the
 * map, so later changes cannot reach a write in progress.
 */
#include "engine/storage/prefs.h"

#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <variant>

#include <nlohmann/json.hpp>

#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/files.h"

namespace zentrail {
namespace {

using Value = std::variant<int, float, std::string>;
using Values = std::map<std::string, Value, std::less<>>;

constexpr const char* kFile = "prefs.json";
constexpr const char* kLastGoodCopy = "prefs.json.bak";
constexpr float kAutosaveSeconds = 1;

Values values;
bool is_unsaved = false;
// Counts from the first unsaved change and is not restarted by later ones, so a steady stream of
// changes still gets saved.
float seconds_unsaved = 0;

// The result points into the map and holds only until the entry changes, so the getters copy it at
// once.
template <class T>
const T* Find(std::string_view key) {
    const auto found = values.find(key);
    return found != values.end() ? std::get_if<T>(&found->second) : nullptr;
}

// An equal value leaves the flag alone and causes no write. The comparison includes the type: the
// float 1 replaces the int 1.
void Set(std::string_view key, Value value) {
    const auto found = values.find(key);
    if (found == values.end()) {
        values.emplace(key, std::move(value));
    } else if (found->second != value) {
        found->second = std::move(value);
    } else {
        return;
    }
    is_unsaved = true;
}

Value ParseValue(const std::string& key, const nlohmann::json& json) {
    if (json.is_string()) return json.get<std::string>();
    // The int conversion narrows silently, so the result is compared with the double: 3000000000
    // would become -1294967296 and is refused.
    if (json.is_number_integer() && json.get<double>() == json.get<int>()) return json.get<int>();
    if (json.is_number_float() && std::isfinite(json.get<float>())) return json.get<float>();
    throw Error("\"{}\" is not an int, a float or a string", key);
}

Values Parse(std::string_view text) {
    // With exceptions off, broken syntax yields a discarded value, which is not an object either
    // and so fails in the next line.
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object()) throw Error("not a JSON object");
    Values parsed;
    for (const auto& [key, value] : json.items()) parsed.emplace(key, ParseValue(key, value));
    return parsed;
}

std::string Format(const Values& snapshot) {
    auto json = nlohmann::json::object();
    for (const auto& [key, value] : snapshot)
        json[key] = std::visit([](auto held) { return nlohmann::json(held); }, value);
    // Invalid UTF-8 is replaced, because dump would otherwise throw and the save would be lost.
    return json.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';
}

// A missing file counts as an empty store. Nothing is returned only when the file was there but
// failed with an Error.
std::optional<Values> LoadOrSetAside(const char* file) {
    try {
        return DataFolder::Exists(file) ? Parse(DataFolder::Read(file)) : Values();
    } catch (const Error& error) {
        SetAside(DataFolder::Path(file), error.what());
        return std::nullopt;
    }
}

}  // namespace

bool Prefs::Has(std::string_view key) { return values.contains(key); }

// The |= keeps an earlier unsaved change when the key was not there.
void Prefs::Delete(std::string_view key) { is_unsaved |= values.erase(std::string(key)) > 0; }

int Prefs::GetInt(std::string_view key, int fallback) {
    const int* value = Find<int>(key);
    return value ? *value : fallback;
}

float Prefs::GetFloat(std::string_view key, float fallback) {
    const float* value = Find<float>(key);
    return value ? *value : fallback;
}

std::string Prefs::GetString(std::string_view key, std::string_view fallback) {
    const std::string* value = Find<std::string>(key);
    return value ? *value : std::string(fallback);
}

void Prefs::SetInt(std::string_view key, int value) { Set(key, value); }

void Prefs::SetFloat(std::string_view key, float value) {
    // JSON cannot express infinity or NaN. The library would write null, which ParseValue refuses,
    // and the whole file would fail to load.
    if (!std::isfinite(value)) return Log::Error("Prefs: \"{}\" cannot be set to {}", key, value);
    Set(key, value);
}

void Prefs::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

void Prefs::Save() {
    if (!std::exchange(is_unsaved, false)) return;
    seconds_unsaved = 0;
    const auto snapshot = std::make_shared<const Values>(values);
    for (const char* file : {kFile, kLastGoodCopy}) DataFolder::Write(file, [snapshot] { return Format(*snapshot); });
}

void Prefs::Open() {
    const auto stored = LoadOrSetAside(kFile);
    values = stored ? *stored : LoadOrSetAside(kLastGoodCopy).value_or(Values());
    // After a recovery the main file is gone or stale, so the values are marked unsaved and
    // written at once. After a normal load Save does nothing.
    is_unsaved = !stored;
    Save();
}

void Prefs::Tick(float real_seconds) {
    if (is_unsaved && (seconds_unsaved += real_seconds) >= kAutosaveSeconds) Save();
}

void Prefs::Close() {
    // Saved changes are written once more, in case the disk was full at the time.
    is_unsaved |= !values.empty();
    Save();
    // The save already holds its own copy, so clearing the map does not affect it.
    values.clear();
}

}  // namespace zentrail
