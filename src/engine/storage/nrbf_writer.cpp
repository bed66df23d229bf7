/*
 * Turns a tree of values into bytes. A nested object or list leaves only a reference where it is
 * used and queues its own definition, and Write drains that queue, which keeps growing while
 * definitions run. Layouts are remembered by class name for the length of one graph. Queued
 * definitions point into the tree, so it must stay unchanged until Write returns.
 */
#include "engine/storage/nrbf_writer.h"

#include <algorithm>
#include <bit>
#include <functional>
#include <map>
#include <queue>

#include <fmt/core.h>

#include "engine/storage/bytes.h"
#include "engine/storage/nrbf_format.h"

namespace zentrail::nrbf {
namespace {

constexpr std::int32_t kRootId = 1;
// Objects and the library draw their ids from the same numbers, so next_id_ starts at 3.
constexpr std::int32_t kLibraryId = 2;
constexpr std::string_view kLibrary = "Zentrail, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
constexpr std::string_view kStringType =
    "System.String, mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

/// How a layout declares one member.
struct MemberType {
    BinaryType kind;
    PrimitiveType primitive = PrimitiveType::kNone;
    // Empty for primitives, strings and arrays of strings, which tells TypeDetails to write no
    // name.
    std::string class_name;
};

// A list of "Garage+Car" becomes List`1[[Garage+Car, Zentrail, ...]] with its namespace in front.
// The name also serves as the layout key, so lists of different item classes get layouts of their
// own.
std::string ClassName(const List& list) {
    const auto item =
        list.item_class.empty() ? std::string(kStringType) : fmt::format("{}, {}", list.item_class, kLibrary);
    return fmt::format("System.Collections.Generic.List`1[[{}]]", item);
}

MemberType OwnClass(std::string_view name) { return {BinaryType::kClass, PrimitiveType::kNone, std::string(name)}; }

// std::visit passes the alternative as it is held, so each type finds its exact overload here and
// in Put.
MemberType TypeOf(bool) { return {BinaryType::kPrimitive, PrimitiveType::kBoolean}; }
MemberType TypeOf(std::int32_t) { return {BinaryType::kPrimitive, PrimitiveType::kInt32}; }
MemberType TypeOf(float) { return {BinaryType::kPrimitive, PrimitiveType::kSingle}; }
MemberType TypeOf(std::string_view) { return {BinaryType::kString}; }
MemberType TypeOf(const Instance& instance) { return OwnClass(instance.class_name); }
MemberType TypeOf(const List& list) { return {BinaryType::kSystemClass, PrimitiveType::kNone, ClassName(list)}; }

// The same type describes the `_items` member whether or not the list has items, because it
// depends on the item class alone.
MemberType ArrayTypeOf(const List& list) {
    if (list.item_class.empty()) return {BinaryType::kStringArray};
    return OwnClass(fmt::format("{}[]", list.item_class));
}

/// The length of a list's array as it would have grown item by item: 0, 4, 8, 16 and so on.
std::size_t Capacity(const List& list) {
    // Five items give 8, so DefineArray follows them with 3 nulls.
    return list.items.empty() ? 0 : std::bit_ceil(std::max<std::size_t>(list.items.size(), 4));
}

/// Writes objects breadth first: each is referred to where it is used and defined later at the top level.
class Writer {
public:
    std::string Write(const Instance& root) {
        Tag(RecordType::kStreamHeader);
        for (const auto field : {kRootId, -1, 1, 0}) out_.Int(field);  // root, no header, version 1.0
        Tag(RecordType::kLibrary);
        out_.Int(kLibraryId);
        out_.Text(kLibrary);

        // The root gets no reference of its own, as the header already names its id.
        Define(kRootId, root);
        // A running definition may push more work. The queue's deque keeps existing elements in
        // place on a push, and the front one is popped only after its call has returned.
        for (; !undefined_.empty(); undefined_.pop()) undefined_.front()();
        Tag(RecordType::kMessageEnd);
        return out_.Bytes();
    }

private:
    void Tag(auto tag) { out_.Byte(static_cast<std::uint8_t>(tag)); }
    void Count(std::size_t count) { out_.Int(static_cast<std::int32_t>(count)); }

    void Put(bool value) { out_.Byte(value); }
    void Put(std::int32_t value) { out_.Int(value); }
    void Put(float value) { out_.Float(value); }
    void Put(const Instance& instance) {
        Refer([this, &instance](auto id) { Define(id, instance); });
    }
    void Put(const List& list) {
        Refer([this, &list](auto id) { Define(id, list); });
    }

    // Strings are written on the spot, so equal texts are repeated. Each still takes a fresh id,
    // since Reader throws on an id that occurs twice.
    void Put(std::string_view text) {
        Tag(RecordType::kString);
        out_.Int(next_id_++);
        out_.Text(text);
    }

    // Primitives go out as bare bytes without a tag. Only the layout tells a reader what they are,
    // so the order must match the names.
    void PutAll(const std::vector<Value>& values) {
        for (const auto& value : values) std::visit([this](const auto& held) { Put(held); }, value.held);
    }

    // The id is fixed at the point of use and handed to the definition later, which ties the two
    // together.
    void Refer(std::function<void(std::int32_t)> define) {
        const auto id = next_id_++;
        Tag(RecordType::kReference);
        out_.Int(id);
        undefined_.push([id, define = std::move(define)] { define(id); });
    }

    // The types come from the values at hand but are written only for the first object of a class.
    // Every later object of that class must therefore have the same members, in the same order and
    // of the same types.
    void Define(std::int32_t id, const Instance& instance) {
        std::vector<MemberType> types;
        for (const auto& value : instance.values) {
            types.push_back(std::visit([](const auto& held) { return TypeOf(held); }, value.held));
        }
        BeginObject(RecordType::kClass, id, std::string(instance.class_name), instance.names, types);
        PutAll(instance.values);
    }

    void Define(std::int32_t id, const List& list) {
        BeginObject(RecordType::kSystemClass, id, ClassName(list), {"_items", "_size", "_version"},
                    {ArrayTypeOf(list), TypeOf(0), TypeOf(0)});
        Refer([this, &list](auto array_id) { DefineArray(array_id, list); });
        // The first count is `_size` and the second fills `_version`. Reader::Items looks only at
        // `_items` and `_size`.
        Count(list.items.size());
        Count(list.items.size());
    }

    void DefineArray(std::int32_t id, const List& list) {
        const bool of_strings = list.item_class.empty();
        Tag(of_strings ? RecordType::kStringArray : RecordType::kArray);
        out_.Int(id);
        if (of_strings) {
            Count(Capacity(list));
        } else {
            out_.Byte(0);  // plain shape
            out_.Int(1);   // rank
            Count(Capacity(list));
            Tag(BinaryType::kClass);
            TypeDetails(OwnClass(list.item_class));
        }
        PutAll(list.items);
        // The array declares its full capacity, so the slots behind the last item have to be
        // accounted for.
        Nulls(Capacity(list) - list.items.size());
    }

    // Picks the shortest form: one byte for a single null, two for a run of up to 255, and five
    // from 256 on, where the count no longer fits a byte. Zero writes nothing.
    void Nulls(std::size_t count) {
        if (count == 1) {
            Tag(RecordType::kNull);
        } else if (count >= 256) {
            Tag(RecordType::kLongNullRun);
            Count(count);
        } else if (count > 0) {
            Tag(RecordType::kShortNullRun);
            out_.Byte(static_cast<std::uint8_t>(count));
        }
    }

    /// The first object of a class carries its layout; later ones point back to it.
    void BeginObject(RecordType record, std::int32_t id, const std::string& class_name,
                     const std::vector<std::string_view>& names, const std::vector<MemberType>& types) {
        // The emplace leaves an existing entry alone, so the map holds the id of the first object
        // of the class. If that was 3, a later object 4 is written as kClassWithId, 4, 3 and then
        // its values.
        const auto [layout, is_first] = layout_ids_.emplace(class_name, id);
        Tag(is_first ? record : RecordType::kClassWithId);
        out_.Int(id);
        if (!is_first) return out_.Int(layout->second);

        out_.Text(class_name);
        Count(names.size());
        for (const auto name : names) out_.Text(name);
        // All kinds come before all details, as two passes, because Reader::ReadLayout takes the
        // kinds as one block.
        for (const auto& type : types) Tag(type.kind);
        for (const auto& type : types) TypeDetails(type);
        // Lists are system classes, and their layout ends without a library id.
        if (record == RecordType::kClass) out_.Int(kLibraryId);
    }

    void TypeDetails(const MemberType& type) {
        if (type.kind == BinaryType::kPrimitive) Tag(type.primitive);
        if (!type.class_name.empty()) out_.Text(type.class_name);
        if (type.kind == BinaryType::kClass) out_.Int(kLibraryId);
    }

    ByteWriter out_;
    std::int32_t next_id_ = kLibraryId + 1;
    std::map<std::string, std::int32_t> layout_ids_;
    std::queue<std::function<void()>> undefined_;
};

}  // namespace

std::string WriteGraph(const Instance& root) { return Writer().Write(root); }

}  // namespace zentrail::nrbf
