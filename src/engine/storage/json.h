#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace zentrail {

/// A checked view into a JSON file: whatever is missing or of the wrong kind throws, naming the file and the field.
class Json {
public:
    static Json LoadAsset(std::string_view asset);
    static Json Parse(std::string_view text, std::string source_name);

    void RequireObject() const;
    bool Has(std::string_view key) const;
    Json operator[](std::string_view key) const;
    std::vector<std::string> Keys() const;

    /// The elements of a list.
    std::vector<Json> Items() const;

    /// A list, with each element turned into something else by `read(const Json&)`.
    template <class Read>
    auto Map(Read read) const {
        std::vector<decltype(read(*this))> results;
        for (const Json& item : Items()) results.push_back(read(item));
        return results;
    }

    bool Bool() const;
    int Int() const;
    float Float() const;
    std::string String() const;

    /// Written [x, y].
    Vec2 Point() const;

    /// Written "#RRGGBB" or "#RRGGBBAA".
    Color Rgb() const;

    int IntIn(int min, int max) const;
    float Positive() const;

    /// A whole number from 0 up, such as a price.
    int Count() const;

    /// A text that names an existing asset.
    std::string AssetPath() const;

    /// Optional fields of an object.
    bool Bool(std::string_view key, bool fallback) const { return Has(key) ? (*this)[key].Bool() : fallback; }
    int Int(std::string_view key, int fallback) const { return Has(key) ? (*this)[key].Int() : fallback; }
    float Float(std::string_view key, float fallback) const { return Has(key) ? (*this)[key].Float() : fallback; }
    std::string String(std::string_view key, const std::string& fallback) const {
        return Has(key) ? (*this)[key].String() : fallback;
    }

    /// Throws for a value that breaks a rule of the caller's, as in `Reject("must name a known landscape")`.
    [[noreturn]] void Reject(std::string_view problem) const;

private:
    struct Source {
        std::string name;
        bool is_asset;

        [[noreturn]] void Fail(const std::string& message) const;
    };

    Json(std::shared_ptr<const nlohmann::json> value, Source source, std::string field);

    static Json ParseFrom(std::string_view text, const Source& source);

    Json Inner(const nlohmann::json& value, std::string field) const;

    std::shared_ptr<const nlohmann::json> value_;
    Source source_;
    std::string field_;
};

}  // namespace zentrail
