#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zentrail {

/// A small map by text that keeps its keys in the order in which they were first added.
template <class Value>
class OrderedMap {
public:
    Value* Find(std::string_view key) {
        const auto entry = std::ranges::find(entries_, key, &Entry::first);
        return entry == entries_.end() ? nullptr : &entry->second;
    }

    Value& operator[](std::string_view key) {
        Value* value = Find(key);
        return value != nullptr ? *value : entries_.emplace_back(key, Value()).second;
    }

    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

private:
    using Entry = std::pair<std::string, Value>;

    std::vector<Entry> entries_;
};

/// One car's keys and values as the file holds them.
class CustomizationData {
public:
    using Dictionary = OrderedMap<std::string>;

    static constexpr std::string_view kClassName = "CustomizationData";
    static void Members(auto& self, auto&& member) {
        member("identifier", self.identifier_);
        member("keys", self.keys_);
        member("values", self.values_);
    }

    CustomizationData() = default;
    explicit CustomizationData(std::string identifier) : identifier_(std::move(identifier)) {}

    const std::string& Identifier() const { return identifier_; }
    void Set(const std::string& key, const std::string& value);

    /// Whether the key was there.
    bool Delete(const std::string& key);

    /// Throws if keys and values do not pair up.
    Dictionary GetDictionary() const;

private:
    std::string identifier_;
    std::vector<std::string> keys_;
    std::vector<std::string> values_;
};

/// The root of "Customizations.dat".
class CustomizationCollection {
public:
    /// By car name.
    using Dictionary = OrderedMap<CustomizationData::Dictionary>;

    static constexpr std::string_view kClassName = "CustomizationCollection";
    static void Members(auto& self, auto&& member) { member("customizations", self.customizations_); }

    CustomizationCollection() = default;
    explicit CustomizationCollection(const Dictionary& store);

    Dictionary GetDictionary() const;

private:
    std::vector<CustomizationData> customizations_;
};

}  // namespace zentrail
