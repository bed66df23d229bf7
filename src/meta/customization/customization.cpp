/*
 * Keeps a table of text pairs for each car in memory and moves it to and from the save file. Load
 * or CreateDefaultFile fills the store first; the setters then change memory alone, and Save
 * writes the whole store out. A car's pairs hold the index it wears under the kind, as in Paint =
 * 2, and ownership under a combined key, as in Paint|2 = 1. Integers are stored as text and parsed
 * again on reading.
 */
#include "meta/customization/customization.h"

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "foundation/records/binary_serializer.h"
#include "meta/customization/customization_data.h"

namespace zentrail {
namespace {

Static<CustomizationCollection::Dictionary> store;
Static<bool> is_loaded;

// The arguments are evaluated even when Logging is off, so they must not change anything.
template <class... Args>
void Trace(fmt::format_string<Args...> format, Args&&... args) {
    if (Customization::Logging) Log::Info(format, std::forward<Args>(args)...);
}

// A default item needs two entries: the first makes the car wear it, the second makes the car own
// it. A defaultPaintID of 0 gives Paint = 0 and Paint|0 = 1.
void AddDefaults(const CarData& car) {
    const auto fit = [&car](std::string_view kind, int index) {
        Customization::SetInt(car.carName, kind, index);
        Customization::SetInt(car.carName, Customization::CreateID(kind, index), 1);
    };
    fit(Customization::kPaint, car.defaultPaintID);
    fit(Customization::kWheel, car.defaultWheelID);
}

CustomizationCollection::Dictionary ReadOrSetAside(const std::filesystem::path& file) {
    try {
        const auto collection = BinarySerializer::Deserialize<CustomizationCollection>(file);
        // An absent object and unpaired keys and values both end in the catch below, so the caller
        // gets either the whole contents or an empty store.
        if (!collection) throw Error("it holds no object");
        return collection->GetDictionary();
    } catch (const Error& error) {
        DataFolder::SetAside(file, error.what());
        return {};
    }
}

}  // namespace

bool Customization::Loaded() { return is_loaded; }
std::filesystem::path Customization::SavePath() { return DataFolder::Path("Customizations.dat"); }
bool Customization::FileExists() { return DataFolder::Exists(SavePath()); }

void Customization::Load(const std::vector<CarData>& cars) {
    Trace("Loading customization data ({})", SavePath().string());
    const bool exists = FileExists();
    Trace("Save file {}", exists ? "exists" : "does not exist");
    store = exists ? ReadOrSetAside(SavePath()) : CustomizationCollection::Dictionary();

    bool has_grown = false;
    // Defaults go only to cars whose name is absent, so existing choices survive when the table
    // gains a car. After an unreadable file the store is empty, and every car starts over.
    for (const CarData& car : cars) {
        if (Exists(car.carName)) continue;
        AddDefaults(car);
        has_grown = true;
    }
    if (has_grown) Save();
    is_loaded = true;
}

void Customization::CreateDefaultFile(const std::vector<CarData>& cars) {
    store = CustomizationCollection::Dictionary();
    for (const CarData& car : cars) AddDefaults(car);
    Save();
    is_loaded = true;
}

void Customization::Save() {
    Trace("Saving customization data ({})", SavePath().string());
    BinarySerializer::Serialize(CustomizationCollection(*store), SavePath());
}

std::string Customization::CreateID(std::string_view kind, int index) { return fmt::format("{}|{}", kind, index); }
std::vector<std::string> Customization::SplitID(std::string_view id) { return Split(id, '|'); }

bool Customization::Exists(std::string_view car) { return store->Find(car) != nullptr; }

void Customization::SetString(std::string_view car, std::string_view key, std::string value) {
    Trace("The name: {} {}", car, Exists(car) ? "exists in the data" : "did not exist in the data, adding it now");
    // Indexing adds an absent car, so the existence check for the trace has to come before it.
    auto& pairs = (*store)[car];
    Trace("The key: {} {}", key,
          pairs.Find(key) != nullptr ? "exists in the dictionary" : "did not exist in the dictionary, adding it now");
    pairs[key] = std::move(value);
}

void Customization::SetInt(std::string_view car, std::string_view key, int value) {
    SetString(car, key, std::to_string(value));
}

std::optional<std::string> Customization::GetString(std::string_view car, std::string_view key) {
    auto* pairs = store->Find(car);
    Trace("The name: {} {} in the data", car, pairs != nullptr ? "exists" : "does not exist");
    if (pairs == nullptr) return std::nullopt;

    const std::string* value = pairs->Find(key);
    if (value == nullptr) {
        Trace("The key: {} does not exist in the dictionary", key);
        return std::nullopt;
    }
    Trace("The key: {} exists in the dictionary with value {}", key, *value);
    return *value;
}

// An absent car, an absent key and text that is no number all come out as kMissing, which cannot
// be confused with index 0 or -1.
int Customization::GetInt(std::string_view car, std::string_view key) {
    const std::optional<std::string> text = GetString(car, key);
    if (!text) return kMissing;
    const std::optional<int> number = ParseInt(*text);
    Trace("The value: {} {} converted to an integer", *text, number ? "was successfully" : "can not be");
    return number.value_or(kMissing);
}

}  // namespace zentrail
