#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

#include "engine/storage/bytes.h"
#include "engine/storage/nrbf_format.h"

namespace zentrail::nrbf {

/// The object graph of an MS-NRBF file, whose bytes must outlive the reader. Anything unexpected throws Error.
class Reader {
public:
    struct Null {};
    struct Reference {
        std::int32_t id;
    };
    using Value = std::variant<Null, bool, std::int32_t, float, Reference>;

    explicit Reader(std::string_view bytes);

    Value Root() const { return root_; }
    static bool IsNull(Value value) { return std::holds_alternative<Null>(value); }

    /// Checks that `object` is of the named class, from whichever library.
    void ExpectClass(Value object, std::string_view name) const;
    Value Member(Value object, std::string_view name);
    /// A null list has no items.
    std::vector<Value> Items(Value list);

    void Get(Value value, bool& out) const;
    void Get(Value value, std::int32_t& out) const;
    void Get(Value value, float& out) const;
    /// A null string reads as an empty one.
    void Get(Value value, std::string& out);

private:
    struct Layout {
        std::string_view class_name;
        std::vector<std::string_view> names;
        std::vector<PrimitiveType> primitives;
    };
    struct Instance {
        const Layout* layout;
        std::vector<Value> values;
    };
    /// Holds only the filled slots, since five bytes can stand for two billion empty ones.
    struct Array {
        std::size_t length = 0;
        std::vector<std::pair<std::size_t, Value>> filled;
    };
    using Node = std::variant<std::string_view, Instance, Array>;

    RecordType NextRecord();
    Value ReadRecord(RecordType type, int depth);
    Node ReadObject(RecordType type, std::int32_t id, int depth);
    const Layout& ReadLayout(RecordType type, std::int32_t id);
    const Layout& ReadLayoutReference();
    PrimitiveType ReadTypeDetails(BinaryType type);
    Instance ReadInstance(const Layout& layout, int depth);
    Value ReadPrimitive(PrimitiveType type);
    Array ReadArray(RecordType type, int depth);
    std::size_t ReadCount();

    template <class T>
    const T& Resolve(Value value) const;
    void Spend(std::size_t amount);

    ByteReader in_;
    /// Objects may be shared, so a small file could otherwise unfold into a huge record.
    std::size_t budget_;
    std::unordered_map<std::int32_t, Layout> layouts_;
    std::unordered_map<std::int32_t, Node> nodes_;
    Value root_;
};

}  // namespace zentrail::nrbf
