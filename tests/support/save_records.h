/*
 * Describes each record by a class name and a static `Members`, which hands a visitor the stored
 * names together with the fields behind them. Because the type of `self` is deduced, one list can
 * serve a const record being read and a mutable one being filled. The entry types compare by
 * value, while the collections around them define no comparison, so a test compares their `items`.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Plain copies of the game's stored classes, which between them use every kind of member.
namespace zentrail::save_records {

struct CareerLevel {
    static constexpr std::string_view kClassName = "CareerScreen+CareerLevel";
    // The strings are the stored names and may differ from the fields: `index` goes under
    // "careerIndex". Renaming a field leaves the stored form alone; changing a string does not.
    static void Members(auto& self, auto&& member) {
        member("careerIndex", self.index);
        member("stars", self.stars);
        member("finished", self.finished);
        member("time", self.time);
        member("car", self.car);
        member("paint", self.paint);
        member("wheel", self.wheel);
    }
    // Compares `time` exactly, so a value rounded on the way makes two records unequal.
    bool operator==(const CareerLevel&) const = default;

    int index, stars;
    bool finished;
    float time;
    int car, paint, wheel;
};

struct TimeTrialLevel {
    static constexpr std::string_view kClassName = "TimeTrialManager+TimeTrialDataLevel";
    static void Members(auto& self, auto&& member) {
        member("trackName", self.track);
        member("stars", self.stars);
    }
    bool operator==(const TimeTrialLevel&) const = default;

    std::string track;
    int stars;
};

struct LastManLevel {
    static constexpr std::string_view kClassName = "LastManStandingManager+LastManStandingDataLevel";
    static void Members(auto& self, auto&& member) {
        member("levelIdentifier", self.level);
        member("finishPlace", self.place);
        member("runTime", self.time);
        member("finished", self.finished);
    }
    bool operator==(const LastManLevel&) const = default;

    std::string level;
    int place;
    float time;
    bool finished;
};

struct CarLooks {
    static constexpr std::string_view kClassName = "CustomizationData";
    static void Members(auto& self, auto&& member) {
        member("identifier", self.car);
        member("keys", self.keys);
        member("values", self.values);
    }
    bool operator==(const CarLooks&) const = default;

    std::string car;
    // Nothing here keeps the two lists at equal length.
    std::vector<std::string> keys, values;
};

// Has no class name of its own; each derived struct adds one and inherits `Members`.
template <class Level>
struct Levels {
    static void Members(auto& self, auto&& member) { member("levels", self.items); }
    std::vector<Level> items;
};

struct Career : Levels<CareerLevel> {
    static constexpr std::string_view kClassName = "CareerScreen+CareerData";
};
struct TimeTrials : Levels<TimeTrialLevel> {
    static constexpr std::string_view kClassName = "TimeTrialManager+TimeTrialData";
};
struct LastMan : Levels<LastManLevel> {
    static constexpr std::string_view kClassName = "LastManStandingManager+LastManStandingData";
};
// Not built on `Levels`, since its list is stored under "customizations".
struct Looks {
    static constexpr std::string_view kClassName = "CustomizationCollection";
    static void Members(auto& self, auto&& member) { member("customizations", self.items); }
    std::vector<CarLooks> items;
};

}  // namespace zentrail::save_records
