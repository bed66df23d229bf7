/*
 * Converts the server's records to and from JSON. Each record type has one Fields overload that
 * hands its keys and members to a callback; Writer passes a callback that prints them, Reader one
 * that looks them up and checks them. Both call themselves for nested records and lists. ToJson
 * and FromJson are the way in, and the instantiations at the end make them available to other
 * source files.
 */
#include "online/api/api_records.h"

#include <cmath>
#include <concepts>
#include <limits>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/error.h"
#include "engine/storage/codec.h"

namespace zentrail {
namespace {

using JsonValue = nlohmann::json;
using R = APIRecords;

/// `Record` or `const Record`, so that one list of fields serves both reading and writing.
template <class T, class Record>
concept Is = std::same_as<std::remove_const_t<T>, Record>;

// The keys are the names in the JSON, and their order is the order of writing. A member that is
// not listed here is neither sent nor read. `Is` wants exactly this type, so a record derived from
// it would not match.
void Fields(Is<R::CarObject> auto& r, auto field) {
    field("car", r.car);
    field("engineLevel", r.engineLevel);
    field("wheelLevel", r.wheelLevel);
    field("suspensionLevel", r.suspensionLevel);
    field("controlLevel", r.controlLevel);
    field("paints", r.paints);
    field("wheels", r.wheels);
}

void Fields(Is<R::UserObject::Data> auto& r, auto field) {
    field("name", r.name);
    field("cars", r.cars);
}

void Fields(Is<R::UserObject> auto& r, auto field) {
    field("id", r.id);
    field("username", r.username);
    field("data", r.data);
}

void Fields(Is<R::RuntimeObject> auto& r, auto field) {
    field("level", r.level);
    field("runtime", r.runtime);
    field("finished", r.finished);
}

void Fields(Is<R::RunData> auto& r, auto field) {
    field("platform", r.platform);
    field("data", r.data);
    field("finished", r.finished);
    field("car", r.car);
    field("engine", r.engine);
    field("control", r.control);
    field("runtime", r.runtime);
}

void Fields(Is<R::RunObject> auto& r, auto field) {
    field("id", r.id);
    field("data", r.data);
    field("user", r.user);
}

void Fields(Is<R::LoginRequest> auto& r, auto field) {
    field("username", r.username);
    field("password", r.password);
}

void Fields(Is<R::LoginResponse> auto& r, auto field) {
    field("token", r.token);
    field("user", r.user);
    field("runtimes", r.runtimes);
}

void Fields(Is<R::GetOpponentsRequest> auto& r, auto field) {
    field("level", r.level);
    field("version", r.version);
    field("category", r.category);
    field("limit", r.limit);
}

void Fields(Is<R::GetTimeTrialRequest> auto& r, auto field) {
    field("level", r.level);
    field("version", r.version);
    field("car", r.car);
    field("engine", r.engine);
    field("control", r.control);
}

// An answer that holds just an id is read through this list; IdOf in the API client then refuses
// an empty one.
void Fields(Is<R::IdResponse> auto& r, auto field) { field("id", r.id); }
void Fields(Is<R::GetOpponentsResponse> auto& r, auto field) { field("opponents", r.opponents); }
void Fields(Is<R::GetTimeTrialResponse> auto& r, auto field) { field("runtime", r.runtime); }
void Fields(Is<R::GetServerTimeResponse> auto& r, auto field) { field("time", r.time); }
void Fields(Is<R::ErrorResponse> auto& r, auto field) { field("error", r.error); }

/// Writes the text itself, since the library would print 91.37f as 91.37000274658203.
struct Writer {
    static std::string Text(bool value) { return value ? "true" : "false"; }
    static std::string Text(int value) { return std::to_string(value); }
    // JSON has no NaN or infinity, so these become null, which Reader skips when it is the value
    // of a key.
    static std::string Text(float value) { return std::isfinite(value) ? fmt::to_string(value) : "null"; }
    static std::string Text(const std::string& value) {
        // Quotes and escapes the text and leaves letters beyond ASCII as they are. With `replace`,
        // bytes that are not UTF-8 become U+FFFD; the library's default would throw instead.
        return JsonValue(value).dump(-1, ' ', false, JsonValue::error_handler_t::replace);
    }

    template <class T>
    static std::string Text(const std::vector<T>& list) {
        std::vector<std::string> items;
        for (const auto& item : list) items.push_back(Text(item));
        return fmt::format("[{}]", fmt::join(items, ","));
    }

    // Also chosen for a type that has no overload of its own, such as double, which then fails to
    // compile because it has no Fields.
    template <class Record>
    static std::string Text(const Record& record) {
        std::vector<std::string> pairs;
        Fields(record, [&](const char* key, const auto& value) {
            pairs.push_back(fmt::format("\"{}\":{}", key, Text(value)));
        });
        // Doubled braces print as one, so an IdResponse with the id 7 gives {"id":"7"}.
        return fmt::format("{{{}}}", fmt::join(pairs, ","));
    }
};

/// Its errors name the key but never quote the text, which may hold a password or a token.
struct Reader {
    static void Require(bool condition, std::string_view key, std::string_view kind) {
        // A wrong type for the key runtime reads "JSON: runtime is not a number".
        if (!condition) throw Error("JSON: {} is not {}", key, kind);
    }

    template <class T>
    static bool Fits(const JsonValue& json) {
        // Compares as double, before the value is narrowed: 2147483648 is refused for an int and
        // 1e39 for a float. The lower bound is lowest(), since min() of a float is its smallest
        // positive normal value.
        return json.is_number() && json.get<double>() >= std::numeric_limits<T>::lowest() &&
               json.get<double>() <= std::numeric_limits<T>::max();
    }

    static void Read(const JsonValue& json, std::string_view key, bool& out) {
        Require(json.is_boolean(), key, "true or false");
        json.get_to(out);
    }

    static void Read(const JsonValue& json, std::string_view key, int& out) {
        // The library parses 3.0 as a floating-point number, so it is refused here although its
        // value is whole.
        Require(json.is_number_integer() && Fits<int>(json), key, "an integer");
        json.get_to(out);
    }

    static void Read(const JsonValue& json, std::string_view key, float& out) {
        // Whole numbers pass too, so 90 is read as 90.0.
        Require(Fits<float>(json), key, "a number");
        json.get_to(out);
    }

    static void Read(const JsonValue& json, std::string_view key, std::string& out) {
        Require(json.is_string(), key, "a string");
        json.get_to(out);
    }

    template <class T>
    static void Read(const JsonValue& json, std::string_view key, std::vector<T>& list) {
        Require(json.is_array(), key, "an array");
        // An item is reported under the key of its list. Unlike the value of a key, a null item is
        // not skipped but fails the check for its type.
        for (const auto& item : json) Read(item, key, list.emplace_back());
    }

    template <class Record>
    static void Read(const JsonValue& json, std::string_view key, Record& record) {
        Require(json.is_object(), key, "an object");
        Fields(record, [&](const char* name, auto& value) {
            const auto found = json.find(name);
            // A missing or null key leaves the member at the record's default, and keys that
            // Fields does not list are ignored. So {} reads without an error, and a caller that
            // depends on a value has to check it, as WithId does for ids.
            if (found != json.end() && !found->is_null()) Read(*found, name, value);
        });
    }
};

}  // namespace

template <class Record>
std::string APIRecords::ToJson(const Record& record) {
    return Writer::Text(record);
}

template <class Record>
Record APIRecords::FromJson(std::string_view text) {
    // The last argument turns the library's exceptions off, as their messages may quote the text.
    // A malformed body comes back as a discarded value, which Require reports without its content.
    const auto json = JsonValue::parse(text, nullptr, false);
    Reader::Require(!json.is_discarded(), "the body", "well formed");
    // Filled in place and local, so when a check throws halfway no half-read record reaches the
    // caller.
    Record record;
    Reader::Read(json, "the body", record);
    return record;
}

// A run's bytes may be anything, while a JSON string must be valid text, so `data` holds them as
// Base64: three bytes take four characters. ToJson and FromJson carry that text as it is; only
// these two methods convert it.
std::string R::RunData::Bytes() const { return Base64Decode(data); }
void R::RunData::SetBytes(std::string_view bytes) { data = Base64Encode(bytes); }

std::string R::RunData::ToString() const { return ToJson(*this); }
std::string R::RunObject::ToString() const { return ToJson(*this); }
std::string R::UserObject::ToString() const { return ToJson(*this); }
std::string R::UserObject::Data::ToString() const { return ToJson(*this); }

// The templates are defined in this source file, so others can link only against the types
// instantiated here. A new record needs a Fields overload and a pair of these lines. For FromJson,
// which has no record among its parameters, the return type tells which one is meant.
template std::string R::ToJson(const R::UserObject&);
template R::UserObject R::FromJson(std::string_view);
template std::string R::ToJson(const R::UserObject::Data&);
template R::UserObject::Data R::FromJson(std::string_view);
template std::string R::ToJson(const R::RunData&);
template R::RunData R::FromJson(std::string_view);
template std::string R::ToJson(const R::RunObject&);
template R::RunObject R::FromJson(std::string_view);
template std::string R::ToJson(const R::LoginRequest&);
template R::LoginRequest R::FromJson(std::string_view);
template std::string R::ToJson(const R::LoginResponse&);
template R::LoginResponse R::FromJson(std::string_view);
template std::string R::ToJson(const R::IdResponse&);
template R::IdResponse R::FromJson(std::string_view);
template std::string R::ToJson(const R::GetOpponentsRequest&);
template R::GetOpponentsRequest R::FromJson(std::string_view);
template std::string R::ToJson(const R::GetOpponentsResponse&);
template R::GetOpponentsResponse R::FromJson(std::string_view);
template std::string R::ToJson(const R::GetTimeTrialRequest&);
template R::GetTimeTrialRequest R::FromJson(std::string_view);
template std::string R::ToJson(const R::GetTimeTrialResponse&);
template R::GetTimeTrialResponse R::FromJson(std::string_view);
template std::string R::ToJson(const R::GetServerTimeResponse&);
template R::GetServerTimeResponse R::FromJson(std::string_view);
template std::string R::ToJson(const R::ErrorResponse&);
template R::ErrorResponse R::FromJson(std::string_view);

}  // namespace zentrail
