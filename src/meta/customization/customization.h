#pragma once

#include <filesystem>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/static.h"
#include "meta/customization/car_data.h"
#include "online/api/api_records.h"

namespace zentrail {

/// What each car wears and owns, kept in "Customizations.dat", with the tables that turn indexes into sprites.
class Customization {
public:
    /// In ascending order.
    using Indexes = std::vector<int>;

    /// The keys of the applied paint and wheel; with `CreateID` they make those of the owned ones.
    static constexpr std::string_view kPaint = "Paint";
    static constexpr std::string_view kWheel = "Wheel";

    /// What `GetInt` gives when there is no number.
    static constexpr int kMissing = std::numeric_limits<int>::min();

    static inline Static<bool> Logging{true};

    /// The car that is taken into the race.
    static inline Static<int> SelectedCar;
    static inline Static<int> SelectedPaint;
    static inline Static<int> SelectedWheel;

    static inline Static<std::vector<CarData>> Cars;
    static inline Static<std::vector<WheelData>> Wheels;

    static int CarCount() { return static_cast<int>(Cars->size()); }
    static bool Loaded();
    static std::filesystem::path SavePath();
    static bool FileExists();

    /// Cars that the file does not know get their defaults. A file that cannot be read is set aside.
    static void Load(const std::vector<CarData>& cars);
    static void CreateDefaultFile(const std::vector<CarData>& cars);
    static void Save();

    /// As in "Paint|3".
    static std::string CreateID(std::string_view kind, int index);
    static std::vector<std::string> SplitID(std::string_view id);

    /// These take a car's name, and change nothing on disk before the next `Save`.
    static bool Exists(std::string_view car);
    static void SetString(std::string_view car, std::string_view key, std::string value);
    static void SetInt(std::string_view car, std::string_view key, int value);
    static std::optional<std::string> GetString(std::string_view car, std::string_view key);
    static int GetInt(std::string_view car, std::string_view key);

    static Indexes GetLockedCars(int startIndex);
    static Indexes GetUnlockedCars(int startIndex);
    static Indexes GetLockedCars(const std::set<int>& validCars);
    static Indexes GetUnlockedCars(const std::set<int>& validCars);
    static Indexes GetCars(const std::function<bool(const CarData&)>& filter);

    /// Without `special`, these look at paints of both kinds.
    static Indexes GetPaints(int car, std::optional<bool> special);
    static Indexes GetLockedPaints(int car, std::optional<bool> special = {});
    static Indexes GetUnlockedPaints(int car, std::optional<bool> special = {});
    static std::map<int, Indexes> GetAllPaints(bool special);
    static Indexes GetUnlockedWheels(int car);

    /// -1 for a sprite that is not in the wheel table.
    static int GetWheelIndex(const Sprite& wheel);

    /// A paint or wheel outside its table gives the first.
    static Sprite GetPaint(int car, int paint);
    static Sprite GetWheel(int wheel);

    /// Merges the server's list into this device's: ownership is only added and levels only rise.
    static void Synchronize(const std::vector<APIRecords::CarObject>& cars);

    /// The owned cars, as the server wants them.
    static std::vector<APIRecords::CarObject> GetUnlockedCarsAPI();
};

}  // namespace zentrail
