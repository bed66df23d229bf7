/*
 * Covers how Customization loads, repairs and merges the stored looks of the cars. A look is a
 * record with the car's name and two parallel lists, keys and values: "Paint" and "Wheel" hold the
 * choice, and "Paint|4" with the value 1 marks paint 4 as unlocked. The tests write a file, call
 * Load, and then read back both the file and the values in memory.
 */
#include "meta/customization/customization.h"

#include "content/garage/car_tables.h"
#include "engine/storage/files.h"
#include "engine/storage/prefs.h"
#include "foundation/records/binary_serializer.h"
#include "support/engine_test.h"
#include "support/save_records.h"

namespace zentrail {
namespace {

using save_records::CarLooks;
using save_records::Looks;
using testing::ElementsAre;

constexpr auto kFile = "Customizations.dat";

/// With the game's first two cars, "buggy" and "pickup".
class CustomizationTest : public EngineTest {
protected:
    // The tables have to be in place before Customization::Load, which is given the cars. Cutting
    // them to two makes car index 2 invalid, which the synchronizing test relies on.
    static void Load() {
        Customization::Cars = CarTable();
        Customization::Cars->resize(2);
        Customization::Wheels = WheelTable();
        Customization::Load(Customization::Cars);
    }

    static std::vector<CarLooks> Stored() { return BinarySerializer::Deserialize<Looks>(kFile).value().items; }

    const CarLooks new_buggy{"buggy", {"Paint", "Paint|0", "Wheel", "Wheel|0"}, {"0", "1", "0", "1"}};
    // The pickup starts on wheel 1, not wheel 0, so its default record unlocks "Wheel|1".
    const CarLooks new_pickup{"pickup", {"Paint", "Paint|0", "Wheel", "Wheel|1"}, {"0", "1", "1", "1"}};
};

TEST_F(CustomizationTest, AnOlderFileKeepsItsRecordsInOrderAndGainsTheNewCar) {
    const CarLooks retired{"tractor", {"Paint"}, {"3"}};
    // Read as pairs this is Wheel 7, Paint|4 = 1, Paint|2 = 0, Paint|1 = x and Paint 4. Just paint
    // 4 counts as unlocked: a 0 does not unlock, and an x reads as kMissing, like a car without a
    // record.
    const CarLooks pickup{"pickup", {"Wheel", "Paint|4", "Paint|2", "Paint|1", "Paint"}, {"7", "1", "0", "x", "4"}};
    BinarySerializer::Serialize(Looks{{retired, pickup}}, kFile);
    Load();

    EXPECT_TRUE(Customization::Loaded());
    EXPECT_THAT(Stored(), ElementsAre(retired, pickup, new_buggy));
    EXPECT_THAT(Customization::GetUnlockedPaints(1), ElementsAre(4));
    EXPECT_THAT(Customization::GetLockedPaints(1, true), ElementsAre(5));
    EXPECT_EQ(Customization::GetInt("pickup", "Paint|1"), Customization::kMissing);
    EXPECT_EQ(Customization::GetInt("sledge", "Paint"), Customization::kMissing);
}

TEST_F(CustomizationTest, AnUnreadableFileIsSetAsideForTheDefaults) {
    const std::string sound = nrbf::Write(Looks{{new_pickup}});
    // The contents are an empty file, a file cut in half, a record of another type, and a car with
    // two keys but one value.
    for (const std::string& bytes :
         {std::string(), sound.substr(0, sound.size() / 2), nrbf::Write(save_records::Career{}),
          nrbf::Write(Looks{{{"buggy", {"Paint", "Wheel"}, {"1"}}}})}) {
        SCOPED_TRACE(bytes.size());
        DataFolder::Write(kFile, bytes);
        Load();

        EXPECT_EQ(log.TakeErrors(kFile), 1);
        EXPECT_THAT(Stored(), ElementsAre(new_buggy, new_pickup));
        const auto kept = DataFolder::Path("Customizations.dat.bad");
        EXPECT_EQ(ReadFile(kept), bytes);
        // Removed so that the next round cannot pass on a copy left by this one.
        std::filesystem::remove(kept);
    }
}

TEST_F(CustomizationTest, TheServersListOnlyAddsAndRaises) {
    Load();
    Prefs::SetInt("Car0", 1);
    Prefs::SetInt("Engine0", 8);
    Customization::SetInt("buggy", "Paint|5", 1);
    // Car 0 keeps its engine level 8 against the server's 5, and its paints become 0, 2 and 5. For
    // car 1 the levels 99 and -4 are brought to 19 and 0, and paints -1 and 6 and wheel 12 are
    // dropped. Cars 2 and -1 are outside the table and cost one error each.
    Customization::Synchronize({{0, 5, 5, 0, 0, {2}, {3}},
                                {2, 9, 9, 9, 9, {1}, {1}},
                                {-1, 9, 9, 9, 9, {}, {}},
                                {1, 99, -4, 19, 1, {-1, 1, 6}, {11, 12}}});

    EXPECT_EQ(log.TakeErrors("Error when trying to synchronize car data: "), 2);
    for (const char* key : {"Car2", "Engine2", "Car-1"}) EXPECT_FALSE(Prefs::Has(key)) << key;
    using Car = APIRecords::CarObject;
    EXPECT_THAT(Customization::GetUnlockedCarsAPI(),
                ElementsAre(Car{0, 8, 5, 0, 0, {0, 2, 5}, {0, 3}}, Car{1, 19, 0, 19, 1, {0, 1}, {1, 11}}));
    // Paint 2 has been unlocked by the list, but the choice itself stays as it was.
    EXPECT_EQ(Customization::GetInt("buggy", "Paint"), 0);
    EXPECT_FALSE(Customization::GetString("pickup", "Paint|6"));
}

}  // namespace
}  // namespace zentrail
