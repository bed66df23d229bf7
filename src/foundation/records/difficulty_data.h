#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zentrail {

/// How hard the opponents are on each track section, from 0 ("easy") to 3 ("insane").
class DifficultyData {
public:
    /// The difficulty of one section, whose key is such as "Level2-0".
    class Level {
    public:
        static constexpr std::string_view kClassName = "DifficultyData+Level";
        static void Members(auto& self, auto&& member) {
            member("name", self.name);
            member("difficulty", self.difficulty_);
        }

        Level() = default;
        Level(std::string key, int difficulty);

        int Difficulty() const { return difficulty_; }
        /// Clamps to 0..3.
        void SetDifficulty(int value);

        std::string name;

    private:
        int difficulty_ = 0;
    };

    static constexpr std::string_view kClassName = "DifficultyData";
    static void Members(auto& self, auto&& member) { member("<Levels>k__BackingField", self.levels_); }

    /// -1 is "random".
    static std::string IntToDifficulty(int difficulty);
    static int DifficultyToInt(std::string_view difficulty);

    const std::vector<Level>& Levels() const { return levels_; }
    void SetLevels(std::vector<Level> levels) { levels_ = std::move(levels); }

    /// A section that is not listed yet is added as "easy".
    std::string GetDifficulty(const std::string& level_name);
    void IncreaseDifficulty(const std::string& level_name);
    void DecreaseDifficulty(const std::string& level_name);

private:
    Level* Find(std::string_view level_name);
    void Change(const std::string& level_name, int step);

    std::vector<Level> levels_;
};

}  // namespace zentrail
