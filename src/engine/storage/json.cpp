#include "engine/storage/json.h"

#include <limits>

#include <nlohmann/json.hpp>

#include "engine/core/error.h"
#include "engine/storage/assets.h"

namespace zentrail {

void Json::Source::Fail(const std::string& message) const {
    if (is_asset) throw AssetError(message);
    throw Error(message);
}

Json::Json(std::shared_ptr<const nlohmann::json> value, Source source, std::string field)
    : value_(std::move(value)), source_(std::move(source)), field_(std::move(field)) {}

Json Json::LoadAsset(std::string_view asset) { return ParseFrom(Assets::Read(asset), {std::string(asset), true}); }

Json Json::Parse(std::string_view text, std::string source_name) {
    return ParseFrom(text, {std::move(source_name), false});
}

Json Json::ParseFrom(std::string_view text, const Source& source) {
    try {
        auto document = std::make_shared<nlohmann::json>(nlohmann::json::parse(text));
        return {std::move(document), source, ""};
    } catch (const nlohmann::json::exception& error) {
        source.Fail(fmt::format("{} is not valid JSON: {}", source.name, error.what()));
    }
}

Json Json::Inner(const nlohmann::json& value, std::string field) const {
    return {{value_, &value}, source_, std::move(field)};
}

void Json::Reject(std::string_view problem) const {
    source_.Fail(fmt::format("{}: {} {}", source_.name, field_.empty() ? "the file" : field_, problem));
}

bool Json::Has(std::string_view key) const { return value_->contains(key); }

Json Json::operator[](std::string_view key) const {
    if (!Has(key)) Reject(fmt::format("lacks \"{}\"", key));
    return Inner(value_->at(key), field_.empty() ? std::string(key) : fmt::format("{}.{}", field_, key));
}

void Json::RequireObject() const {
    if (!value_->is_object()) Reject("must be an object");
}

std::vector<std::string> Json::Keys() const {
    RequireObject();
    std::vector<std::string> keys;
    for (const auto& member : value_->items()) keys.push_back(member.key());
    return keys;
}

std::vector<Json> Json::Items() const {
    if (!value_->is_array()) Reject("must be a list");
    std::vector<Json> items;
    for (const nlohmann::json& item : *value_)
        items.push_back(Inner(item, fmt::format("{}[{}]", field_, items.size())));
    return items;
}

bool Json::Bool() const {
    if (!value_->is_boolean()) Reject("must be true or false");
    return value_->get<bool>();
}

int Json::Int() const { return IntIn(std::numeric_limits<int>::min(), std::numeric_limits<int>::max()); }

int Json::IntIn(int min, int max) const {
    if (!value_->is_number_integer()) Reject("must be a whole number");
    const auto number = value_->get<double>();
    if (number < min || number > max) Reject(fmt::format("must be from {} to {}", min, max));
    return static_cast<int>(number);
}

int Json::Count() const { return IntIn(0, std::numeric_limits<int>::max()); }

float Json::Float() const {
    if (!value_->is_number() || !std::isfinite(value_->get<float>())) Reject("must be a number");
    return value_->get<float>();
}

float Json::Positive() const {
    if (Float() <= 0) Reject("must be above 0");
    return Float();
}

std::string Json::String() const {
    if (!value_->is_string()) Reject("must be a text");
    return value_->get<std::string>();
}

std::string Json::AssetPath() const {
    std::string asset = String();
    if (!Assets::Exists(asset)) Reject(fmt::format("names {}, which is missing", asset));
    return asset;
}

Vec2 Json::Point() const {
    const std::vector<Json> items = Items();
    if (items.size() != 2) Reject("must be [x, y]");
    return {items[0].Float(), items[1].Float()};
}

Color Json::Rgb() const {
    const std::optional<Color> color = Color::Parse(String());
    if (!color) Reject("must be a colour such as \"#242522\"");
    return *color;
}

}  // namespace zentrail
