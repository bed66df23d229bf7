/*
 * Parses the whole file in the constructor into a table of nodes by id, then answers typed queries
 * on that table. Links between objects stay plain ids during the parse and are looked up only when
 * a query follows them, so an object may be mentioned before it is defined, or lie on a cycle. The
 * parse limits nesting, while the queries draw on one budget that is set from the file's size and
 * is never refilled.
 */
#include "engine/storage/nrbf_reader.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/core/error.h"

namespace zentrail::nrbf {
namespace {

// Bounds the recursion from ReadRecord through ReadObject to ReadInstance or ReadArray and back.
// Top-level records have depth 0, so a record at depth 33 throws.
constexpr int kMaxDepth = 32;
// A file of 100 bytes may be unfolded into 3200 units, where a unit is one member value, one list
// item or one byte of string.
constexpr std::size_t kBudgetPerByte = 32;
// Only the start of the name is compared, because the item type and its library follow the
// brackets and differ from list to list.
constexpr std::string_view kListClass = "System.Collections.Generic.List`1[[";

// The result points into `value`. When the argument is a temporary, it must be used up within the
// same expression, as Items does with the size.
template <class T, class Variant>
const T& Expect(const Variant& value) {
    if (const auto* held = std::get_if<T>(&value)) return *held;
    throw Error("a stored value has the wrong type");
}

}  // namespace

Reader::Reader(std::string_view bytes) : in_(bytes), budget_(bytes.size() * kBudgetPerByte) {
    if (RecordType{in_.Byte()} != RecordType::kStreamHeader) throw Error("not an object file");
    const auto root_id = in_.Int();
    in_.Int();  // header id
    const auto major = in_.Int();
    const auto minor = in_.Int();
    if (major != 1 || minor != 0) throw Error("not an object file");

    // The returned values are dropped, since ReadRecord has already put each object into nodes_.
    for (auto type = NextRecord(); type != RecordType::kMessageEnd; type = NextRecord()) ReadRecord(type, 0);
    // With a root id of 0, root_ keeps its default, which is Null as the first alternative of
    // Value.
    if (root_id != 0) root_ = Reference{root_id};
}

// Null and primitive values fail in Expect before the lookup. The result points into nodes_, which
// no longer changes once the constructor is done.
template <class T>
const T& Reader::Resolve(Value value) const {
    const auto node = nodes_.find(Expect<Reference>(value).id);
    if (node == nodes_.end()) throw Error("a reference leads to no object");
    return Expect<T>(node->second);
}

void Reader::ExpectClass(Value object, std::string_view name) const {
    if (Resolve<Instance>(object).layout->class_name != name) {
        throw Error("the stored object is not a {}", name);
    }
}

Reader::Value Reader::Member(Value object, std::string_view name) {
    const auto& [layout, values] = Resolve<Instance>(object);
    // The charge is the full member count on every call, so an object reached through many
    // references is paid for each time.
    Spend(values.size());
    const auto found = std::find(layout->names.begin(), layout->names.end(), name);
    if (found == layout->names.end()) throw Error("the member {} is missing", name);
    // The index fits, because ReadLayout reads one type per name and ReadInstance one value per
    // type.
    return values[static_cast<std::size_t>(found - layout->names.begin())];
}

std::vector<Reader::Value> Reader::Items(Value list) {
    if (IsNull(list)) return {};
    if (!Resolve<Instance>(list).layout->class_name.starts_with(kListClass)) throw Error("a list was expected");
    const auto& array = Resolve<Array>(Member(list, "_items"));
    // A negative size turns into a huge unsigned number here and fails the check against the
    // length.
    const auto size = static_cast<std::size_t>(Expect<std::int32_t>(Member(list, "_size")));
    if (size > array.length) throw Error("a list is longer than its array");
    // This must come before the allocation, since a few bytes of null runs can back an enormous
    // length.
    Spend(size);

    std::vector<Value> items(size);
    // ReadArray fills slots in rising order, so the first index past the size ends the loop. Slots
    // that are not in `filled` stay Null: with size 3 and slots 0 and 2 filled, item 1 is Null.
    for (const auto& [index, value] : array.filled) {
        if (index >= size) break;
        items[index] = value;
    }
    return items;
}

void Reader::Get(Value value, bool& out) const { out = Expect<bool>(value); }
void Reader::Get(Value value, std::int32_t& out) const { out = Expect<std::int32_t>(value); }
void Reader::Get(Value value, float& out) const { out = Expect<float>(value); }

void Reader::Get(Value value, std::string& out) {
    const auto text = IsNull(value) ? std::string_view() : Resolve<std::string_view>(value);
    Spend(text.size());
    out = text;
}

void Reader::Spend(std::size_t amount) {
    // Compared before subtracting, as the unsigned budget would otherwise wrap around.
    if (amount > budget_) throw Error("the record is far larger than its file");
    budget_ -= amount;
}

/// Libraries may be announced before any record. Their names do not matter, so files of other builds load too.
RecordType Reader::NextRecord() {
    for (;;) {
        const RecordType type{in_.Byte()};
        if (type != RecordType::kLibrary) return type;
        in_.Int();
        in_.Text();
    }
}

Reader::Value Reader::ReadRecord(RecordType type, int depth) {
    if (depth > kMaxDepth) throw Error("the objects are nested too deeply");
    if (type == RecordType::kNull) return Null{};
    const auto id = in_.Int();
    // The object is read in full, nested ones included, before its own id is entered. That is fine
    // for members that refer back to it, since nothing is resolved during the parse.
    if (type != RecordType::kReference && !nodes_.emplace(id, ReadObject(type, id, depth)).second) {
        throw Error("two objects have the same id");
    }
    return Reference{id};
}

Reader::Node Reader::ReadObject(RecordType type, std::int32_t id, int depth) {
    switch (type) {
        case RecordType::kString:
            return in_.Text();
        case RecordType::kClass:
        case RecordType::kSystemClass:
            return ReadInstance(ReadLayout(type, id), depth);
        case RecordType::kClassWithId:
            return ReadInstance(ReadLayoutReference(), depth);
        case RecordType::kArray:
        case RecordType::kStringArray:
            return ReadArray(type, depth);
        default:
            throw Error("unexpected record type {}", static_cast<int>(type));
    }
}

const Reader::Layout& Reader::ReadLayout(RecordType type, std::int32_t id) {
    Layout layout;
    layout.class_name = in_.Text();
    const auto count = ReadCount();
    while (layout.names.size() < count) layout.names.push_back(in_.Text());
    // All type tags stand in one block ahead of the details, so they are taken together and the
    // details are then read in the same order.
    for (const char member_type : in_.Take(count)) {
        layout.primitives.push_back(ReadTypeDetails(static_cast<BinaryType>(member_type)));
    }
    if (type == RecordType::kClass) in_.Int();  // library id
    // Instances keep a pointer to the layout. An unordered_map leaves its elements in place when
    // it grows, so those pointers stay valid.
    return layouts_.emplace(id, std::move(layout)).first->second;
}

// The number read is the id of the object that brought the layout. Layouts are stored before
// member values are read, so an object nested in the first one of its class can already use it.
const Reader::Layout& Reader::ReadLayoutReference() {
    const auto layout = layouts_.find(in_.Int());
    if (layout == layouts_.end()) throw Error("an object is of an unknown class");
    return layout->second;
}

// Consumes whatever follows the tag and returns kNone for members whose values are stored as
// records of their own.
PrimitiveType Reader::ReadTypeDetails(BinaryType type) {
    switch (type) {
        case BinaryType::kPrimitive:
            return PrimitiveType{in_.Byte()};
        case BinaryType::kClass:
            in_.Text();
            in_.Int();  // library id
            return PrimitiveType::kNone;
        case BinaryType::kSystemClass:
            in_.Text();
            return PrimitiveType::kNone;
        case BinaryType::kString:
        case BinaryType::kStringArray:
            return PrimitiveType::kNone;
    }
    // Reached when the byte from the file matches none of the enumerators.
    throw Error("a member has an unsupported type");
}

Reader::Instance Reader::ReadInstance(const Layout& layout, int depth) {
    Instance instance{&layout, {}};
    for (const auto primitive : layout.primitives) {
        const bool is_record = primitive == PrimitiveType::kNone;
        instance.values.push_back(is_record ? ReadRecord(NextRecord(), depth + 1) : ReadPrimitive(primitive));
    }
    return instance;
}

Reader::Value Reader::ReadPrimitive(PrimitiveType type) {
    switch (type) {
        case PrimitiveType::kBoolean:
            return in_.Byte() != 0;
        case PrimitiveType::kInt32:
            return in_.Int();
        case PrimitiveType::kSingle:
            return in_.Float();
        default:
            throw Error("a member has an unsupported type");
    }
}

Reader::Array Reader::ReadArray(RecordType type, int depth) {
    const bool of_strings = type == RecordType::kStringArray;
    // An array of strings has neither shape, rank nor element type, so these reads are skipped for
    // it.
    if (!of_strings && (in_.Byte() != 0 || in_.Int() != 1)) throw Error("an array has an unsupported shape");
    Array array;
    array.length = ReadCount();
    if (!of_strings && ReadTypeDetails(BinaryType{in_.Byte()}) != PrimitiveType::kNone) {
        throw Error("an array has unsupported elements");
    }

    // A null run only moves the slot on. With length 4, an object followed by a run of 3 fills
    // slot 0 and takes the slot from 1 to 4, which ends the loop. A single null is stored as a
    // filled slot that holds Null.
    for (std::size_t slot = 0; slot < array.length;) {
        const auto next = NextRecord();
        if (next == RecordType::kShortNullRun) {
            slot += in_.Byte();
        } else if (next == RecordType::kLongNullRun) {
            slot += ReadCount();
        } else {
            array.filled.emplace_back(slot++, ReadRecord(next, depth + 1));
        }
    }
    return array;
}

std::size_t Reader::ReadCount() {
    const auto count = in_.Int();
    if (count < 0) throw Error("a count is negative");
    return static_cast<std::size_t>(count);
}

}  // namespace zentrail::nrbf
