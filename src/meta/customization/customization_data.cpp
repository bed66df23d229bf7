/*
 * Converts between the in-memory maps and the records of the save file, where a car's pairs are
 * two parallel lists: the key at position i belongs to the value at position i. The collection's
 * constructor builds the records for saving, and its GetDictionary turns them back after loading.
 */
#include "meta/customization/customization_data.h"

#include "engine/core/error.h"

namespace zentrail {

void CustomizationData::Set(const std::string& key, const std::string& value) {
    if (const auto found = std::ranges::find(keys_, key); found != keys_.end()) {
        values_.at(found - keys_.begin()) = value;
        return;
    }
    keys_.push_back(key);
    values_.push_back(value);
}

bool CustomizationData::Delete(const std::string& key) {
    const auto found = std::ranges::find(keys_, key);
    if (found == keys_.end()) return false;
    // The value goes first, because erasing from keys_ invalidates the iterator that gives the
    // position.
    values_.erase(values_.begin() + (found - keys_.begin()));
    keys_.erase(found);
    return true;
}

CustomizationData::Dictionary CustomizationData::GetDictionary() const {
    if (keys_.size() != values_.size())
        throw Error("\"{}\" has {} keys but {} values", identifier_, keys_.size(), values_.size());
    Dictionary pairs;
    // A repeated key takes its last value: keys a, b, a with values 1, 2, 3 give a = 3 and b = 2.
    for (std::size_t i = 0; i < keys_.size(); ++i) pairs[keys_[i]] = values_[i];
    return pairs;
}

CustomizationCollection::CustomizationCollection(const Dictionary& store) {
    for (const auto& [car, pairs] : store) {
        CustomizationData& data = customizations_.emplace_back(car);
        for (const auto& [key, value] : pairs) data.Set(key, value);
    }
}

CustomizationCollection::Dictionary CustomizationCollection::GetDictionary() const {
    Dictionary store;
    for (const CustomizationData& data : customizations_) store[data.Identifier()] = data.GetDictionary();
    return store;
}

}  // namespace zentrail
