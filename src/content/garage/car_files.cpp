/*
 * Writes prices, special marks and wheel assignments back into the JSON car files and keeps their
 * handwritten look. WriteCarFiles goes through wheels.json and then one file for each car. For
 * each of them Rewrite parses the text, applies the change to a copy and replaces the file only if
 * the two differ. OnLines lays out the new text, and the ordered document type keeps the fields in
 * the order of the file.
 */
#include "content/garage/car_files.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/error.h"
#include "engine/storage/files.h"
#include "meta/customization/customization.h"
#include "meta/customization/customization_setup.h"

namespace zentrail {
namespace {

using Document = nlohmann::ordered_json;

constexpr std::size_t kLongestField = 120;

std::string OnOneLine(const Document& value) {
    if (!value.is_structured()) return value.dump();
    std::vector<std::string> parts;
    for (const auto& [key, item] : value.items())
        parts.push_back((value.is_object() ? Document(key).dump() + ": " : "") + OnOneLine(item));
    return value.is_object() ? fmt::format("{{{}}}", fmt::join(parts, ", "))
                             : fmt::format("[{}]", fmt::join(parts, ", "));
}

/// As the files are written by hand: a line for each field, and for each row of a table.
std::string OnLines(const Document& value, const std::string& indent = "") {
    std::vector<std::string> lines;
    for (const auto& [key, item] : value.items()) {
        // Empty arrays and arrays of plain values stay on one line, however long they are.
        const bool is_table = item.is_array() && !item.empty() && item.front().is_object();
        // Only a field of an object is broken up for its length; a row of a table stays on one
        // line even beyond the limit. The length leaves out the key and the indent.
        const bool is_long = item.is_object() && value.is_object() && OnOneLine(item).size() > kLongestField;
        lines.push_back(indent + "  " + (value.is_object() ? Document(key).dump() + ": " : "") +
                        (is_table || is_long ? OnLines(item, indent + "  ") : OnOneLine(item)));
    }
    const std::string_view brackets = value.is_object() ? "{}" : "[]";
    return fmt::format("{}\n{}\n{}{}", brackets[0], fmt::join(lines, ",\n"), indent, brackets[1]);
}

/// Whether the change made a difference; if not, the file is left alone.
bool Rewrite(const std::filesystem::path& file, const std::function<void(Document&)>& change) {
    try {
        const Document before = Document::parse(ReadFile(file));
        Document after = before;
        change(after);
        // Compares parsed values, not text, so a file that differs only in its layout is not
        // touched.
        if (after != before) ReplaceFile(file, OnLines(after) + "\n");
        return after != before;
    } catch (const Document::exception& error) {
        // Covers broken JSON as well as a key or row that `change` looks for in vain. The file has
        // not been replaced by then.
        throw Error("{}: {}", file.string(), error.what());
    }
}

void WritePaints(Document& file, const CarData& car, CustomizationSetup& setup) {
    for (std::size_t index = 0; const CarData::PaintAndColor& paint : car.bodies) {
        const std::vector<Sprite> assigned = setup.GetSelectedWheels(paint.paint).value();
        Document wheels = Document::array();
        for (const Sprite& wheel : assigned) wheels.push_back(Customization::GetWheelIndex(wheel));
        // The order counts too: if the car has [0, 2, 5], then [2, 0, 5] is a different list. A
        // paint with exactly the car's list stores none of its own.
        const bool is_as_car = wheels == file.at("suitable_wheels");

        Document& row = file.at("paints").at(index++);
        row["price"] = paint.coinPrice;
        row["special"] = paint.isSpecial;
        row["suitable_wheels"] = wheels;
        if (is_as_car) row.erase("suitable_wheels");
    }
}

}  // namespace

// Rows and files are matched by position, so `cars[2]` goes to 2.json, and its paints must be in
// the order of that file's rows. Files are replaced one by one: when one throws, those before it
// are already written.
int WriteCarFiles(const std::filesystem::path& folder, const std::vector<CarData>& cars,
                  const std::vector<WheelData>& wheels, CustomizationSetup& setup) {
    int changed = Rewrite(folder / "wheels.json", [&](Document& file) {
        for (std::size_t index = 0; index < wheels.size(); ++index)
            file.at("wheels").at(index)["price"] = wheels[index].coinPrice;
    });
    for (std::size_t index = 0; index < cars.size(); ++index) {
        changed += Rewrite(folder / fmt::format("{}.json", index),
                           [&](Document& file) { WritePaints(file, cars[index], setup); });
    }
    return changed;
}

}  // namespace zentrail
