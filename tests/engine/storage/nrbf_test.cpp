/*
 * Checks the nrbf reader and writer on stored save files. Good files must be read to known items
 * and, for most record types here, written back byte for byte; damaged ones are made by patching
 * bytes of a good file and must raise an Error.
 */
#include "engine/storage/nrbf.h"

#include <gtest/gtest.h>

#include "engine/core/error.h"
#include "engine/storage/files.h"
#include "support/engine_test.h"
#include "support/save_records.h"

namespace zentrail {
namespace {

using namespace save_records;
using namespace std::string_literals;

std::string SaveFile(const std::string& name) { return ReadFile(TestData("saves/" + name)); }

// Replaces every occurrence of a text that must not be empty. The first check fails the test if
// the text is absent, since a case would otherwise run on unchanged bytes. The search goes on
// behind the inserted text, so a replacement may contain what it replaces.
std::string Replaced(std::string bytes, const std::string& from, const std::string& to) {
    EXPECT_NE(bytes.find(from), std::string::npos);
    for (auto at = bytes.find(from); at != std::string::npos; at = bytes.find(from, at + to.size())) {
        bytes.replace(at, from.size(), to);
    }
    return bytes;
}

/// The files come from an independent writer, so equal bytes show that other readers can load ours.
template <class T>
void ExpectReadAndWrittenExactly(const std::string& name, const decltype(T::items)& items) {
    SCOPED_TRACE(name);
    const T record = nrbf::Read<T>(SaveFile(name)).value();
    EXPECT_EQ(record.items, items);
    EXPECT_EQ(nrbf::Write(record), SaveFile(name));
}

TEST(Nrbf, ReadsAndReproducesTheFilesOfAnotherWriter) {
    ExpectReadAndWrittenExactly<Career>(
        "Career.dat", {{0, 3, true, 62.5f, 0, 3, 0}, {1, 2, true, 75.25f, 1, 0, 2}, {2, 1, true, 91.37f, 1, 0, 2}});
    ExpectReadAndWrittenExactly<Career>("Career.empty.dat", {});
    ExpectReadAndWrittenExactly<TimeTrials>("TimeTrial.dat", {{"Level0-1", 3}, {"Level1-0", 1}});
    ExpectReadAndWrittenExactly<LastMan>("LastManStanding.dat",
                                         {{"Level2_lms", 1, 184.75f, true}, {"Level0_lms", 4, 48.2f, false}});
}

TEST(Nrbf, ReadsNestedListsWithSharedStrings) {
    Looks looks{{{"Car0", {"Paint", "Wheel", "Paint|0", "Wheel|0", "Paint|3"}, {"3", "0", "1", "1", "1"}},
                 {"Car1", {"Paint", "Wheel", "Wheel|2"}, {"0", "2", "1"}}}};
    EXPECT_EQ(nrbf::Read<Looks>(SaveFile("Customizations.dat"))->items, looks.items);

    // Takes lengths past what one byte can hold, next to an empty list and many equal strings
    // outside ASCII.
    looks.items.push_back({std::string(20'000, 'x'), {}, std::vector<std::string>(600, "ü")});
    EXPECT_EQ(nrbf::Read<Looks>(nrbf::Write(looks))->items, looks.items);
}

TEST(Nrbf, MatchesByNameInAnyLibraryAndOrder) {
    // Both names have eight letters, so the lengths stored in the file stay right.
    EXPECT_EQ(nrbf::Read<TimeTrials>(Replaced(SaveFile("TimeTrial.dat"), "Zentrail", "Whatever"))->items.size(), 2u);

    // Only the names trade places, not the values: the file's 3 and 0, first read as paint 3 and
    // wheel 0, now become paint 0 and wheel 3.
    const auto swapped = Replaced(SaveFile("Career.dat"), "\5paint\5wheel", "\5wheel\5paint");
    EXPECT_EQ(nrbf::Read<Career>(swapped)->items[0], (CareerLevel{0, 3, true, 62.5f, 0, 0, 3}));
}

TEST(Nrbf, NullGraphsAndNullSlotsHoldNothing) {
    // The s suffix keeps the zeros; as a plain literal the text would end at the first one.
    EXPECT_FALSE(nrbf::Read<Career>("\0\0\0\0\0\0\0\0\0\1\0\0\0\0\0\0\0\x0b"s));

    const auto first_is_null = Replaced(SaveFile("TimeTrial.dat"), "\x09\5\0\0\0"s, "\x0a");
    // The null slot is left out, not turned into an item with default values.
    EXPECT_EQ(nrbf::Read<TimeTrials>(first_is_null)->items, (std::vector<TimeTrialLevel>{{"Level1-0", 1}}));
}

TEST(Nrbf, RefusesWhatIsNotTheRecordAskedFor) {
    const auto good = SaveFile("TimeTrial.dat");
    const auto size = "\x09\4\0\0\0\2\0\0\0"s;
    const auto vast_array =
        Replaced(Replaced(good, "\1\0\0\0\4\0\0\0\4"s, "\1\0\0\0\2\0\0\x70\4"s), "\x0d\2", "\x0e\0\0\0\x70"s);
    // An array far larger than its list is fine, because the list's own size says how many slots
    // count. The case below that raises this size as well is refused.
    EXPECT_EQ(nrbf::Read<TimeTrials>(vast_array)->items.size(), 2u);

    // Keeps the first 17 bytes and nests 100,000 records behind them; the reader has to give up
    // with an Error before it runs out of stack.
    std::string nested = good.substr(0, 17);
    for (int i = 0; i < 100'000; ++i) nested += "\x11\1\0\0\0\1\0\0\0"s;

    const std::pair<const char*, std::string> cases[] = {
        {"another class", SaveFile("Career.dat")},
        {"a missing member", Replaced(good, "stars", "start")},
        {"a member of another type", Replaced(good, "stars\1\0\x08"s, "stars\1\0\x0b"s)},
        {"a reference to nothing", Replaced(good, "\x09\6\0\0\0"s, "\x09\x63\0\0\0"s)},
        {"a cycle", Replaced(good, "\x09\6\0\0\0"s, "\x09\1\0\0\0"s)},
        {"a size beyond the array", Replaced(good, size, "\x09\4\0\0\0\5\0\0\0"s)},
        {"a negative size", Replaced(good, size, "\x09\4\0\0\0\xff\xff\xff\xff"s)},
        {"a vast list of nulls", Replaced(vast_array, size, "\x09\4\0\0\0\0\0\0\x70"s)},
        {"endless nesting", nested},
    };
    for (const auto& [what, bytes] : cases) EXPECT_THROW(nrbf::Read<TimeTrials>(bytes), Error) << what;
    // Covers every proper prefix, from no bytes at all to the file without its last byte.
    for (std::size_t cut = 0; cut < good.size(); ++cut) {
        EXPECT_THROW(nrbf::Read<TimeTrials>(good.substr(0, cut)), Error) << cut;
    }
}

}  // namespace
}  // namespace zentrail
