#pragma once

#include <string>
#include <string_view>

namespace zentrail {

/// The preference store: ints, floats and strings by key, kept in "prefs.json" in the data folder.
class Prefs {
public:
    static bool Has(std::string_view key);
    static void Delete(std::string_view key);

    /// A missing key, or one that holds another type, reads as the fallback.
    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);
    static std::string GetString(std::string_view key, std::string_view fallback = {});

    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);

    /// Hands the present values to the writer thread and returns at once.
    static void Save();

private:
    friend class Engine;

    /// A file that cannot be read is set aside, and its last good copy takes its place.
    static void Open();
    /// Saves the changes that nobody has saved after a second.
    static void Tick(float real_seconds);
    static void Close();
};

}  // namespace zentrail
