/*
 * Reads art once, keeps its source for the life of the process and turns it into pixels on
 * request. Load and FromSvg check a source, store it in a static map and return a handle that
 * points into that map. Rasterize decodes a PNG whole, but has an SVG drawn in bands by DrawRows,
 * which may run on several threads over one shared, unchanging source.
 */
#include "engine/graphics/sprite.h"

#include <filesystem>
#include <map>
#include <sstream>

#include "engine/core/parallel.h"
#include "engine/graphics/picture.h"
#include "engine/storage/assets.h"

namespace zentrail {

/// A file's content. It never changes, so all handles share it for as long as the process runs.
struct Sprite::Source {
    std::string name;
    Vec2 size;
    // Still encoded. It is empty for an SVG, which is how IsScalable tells the two apart.
    std::string png;

    /// An SVG, cut where more attributes can be added to its root element.
    std::string svg_head;
    std::string svg_tail;
    // Left, top, width and height in the SVG's own units; left empty for a PNG.
    std::vector<float> view_box;

    /// Draws the rows from `top` to `bottom`, counted from the top, of an SVG that is stretched over the picture.
    void DrawRows(Picture& picture, int top, int bottom) const;

    static Source OfSvg(std::string_view origin, std::string_view text);
    static Source OfPng(std::string_view origin, std::string bytes);
};

namespace {

/// A large picture is drawn in bands, each on a thread of its own and of at least this many pixels.
constexpr int kBandPixels = 100'000;
constexpr int kMostBands = 4;

// Numbers may be parted by blanks or commas. A missing attribute or a percentage gives an empty
// list, which callers take as not stated.
std::vector<float> NumbersOf(std::string_view element, std::string_view attribute) {
    const std::string start = fmt::format("{}=", attribute);
    // A hit inside a longer name is passed over: in `stroke-width=` a hyphen stands before
    // `width=`, so the search goes on until a blank stands there. The element has to begin with
    // its tag, so that there is a character before each hit.
    std::size_t at = element.find(start);
    while (at != element.npos && element[at - 1] > ' ') at = element.find(start, at + 1);
    if (at == element.npos) return {};

    element.remove_prefix(std::min(at + start.size() + 1, element.size()));
    std::string value(element.substr(0, element.find_first_of("\"'")));
    if (value.ends_with('%')) return {};
    std::ranges::replace(value, ',', ' ');
    std::istringstream stream(value);
    std::vector<float> numbers;
    for (float number = 0; stream >> number;) numbers.push_back(number);
    return numbers;
}

// Width and height count only when both can be read. Otherwise a view box of `0 0 24 32` gives 24
// by 32, and without that the zero size makes OfSvg refuse the picture.
Vec2 StatedSize(std::string_view root) {
    const std::vector<float> width = NumbersOf(root, "width");
    const std::vector<float> height = NumbersOf(root, "height");
    if (!width.empty() && !height.empty()) return {width[0], height[0]};
    const std::vector<float> view_box = NumbersOf(root, "viewBox");
    return view_box.size() == 4 ? Vec2{view_box[2], view_box[3]} : Vec2{};
}

std::string NameOf(std::string_view origin) { return std::filesystem::path(origin).stem(); }

}  // namespace

Sprite::Source Sprite::Source::OfSvg(std::string_view origin, std::string_view text) {
    const std::size_t start = text.find("<svg");
    // When "<svg" is missing, the search starts at npos and finds nothing, so the check of `end`
    // covers both cases.
    const std::size_t end = text.find('>', start);
    if (end == text.npos || text.rfind("</svg>") == text.npos) throw AssetError("{} is not an SVG picture", origin);

    // Stops short of the '>', which becomes the first character of the tail; DrawRows can thus put
    // attributes between the two.
    std::string root(text.substr(start, end - start));
    const Vec2 size = StatedSize(root);
    if (size.x <= 0 || size.y <= 0) throw AssetError("{} states no size", origin);
    std::vector<float> view_box = NumbersOf(root, "viewBox");
    if (view_box.size() != 4) view_box = {0, 0, size.x, size.y};
    return {.name = NameOf(origin),
            .size = size,
            .svg_head = root,
            .svg_tail = std::string(text.substr(end)),
            .view_box = view_box};
}

void Sprite::Source::DrawRows(Picture& picture, int top, int bottom) const {
    // SVG units per row of pixels. A view box 200 high on 800 rows gives 0.25, so rows 200 to 400
    // show the part that begins 50 units below its top and is 50 high.
    const double unit = static_cast<double>(view_box[3]) / picture.Height();
    // Of an attribute that is given twice the decoder takes the later.
    const std::optional<Picture> rows = Picture::DecodeSvg(fmt::format(
        R"({} width="{}" height="{}" viewBox="{} {} {} {}" preserveAspectRatio="none"{})", svg_head, picture.Width(),
        bottom - top, view_box[0], view_box[1] + top * unit, view_box[2], (bottom - top) * unit, svg_tail));
    if (!rows || rows->Width() != picture.Width() || rows->Height() != bottom - top)
        throw AssetError("cannot draw the picture {}", name);
    // Each band writes just its own rows, so bands drawn at the same time need no lock.
    std::copy_n(rows->Data(), rows->Width() * rows->Height(), picture.Data() + top * picture.Width());
}

Sprite::Source Sprite::Source::OfPng(std::string_view origin, std::string bytes) {
    // Decoded here only to check the bytes and learn the size; the encoded form is what is kept.
    const std::optional<Picture> picture = Picture::DecodePng(bytes);
    if (!picture) throw AssetError("{} is not a PNG picture", origin);
    const Vec2 size{static_cast<float>(picture->Width()), static_cast<float>(picture->Height())};
    return {.name = NameOf(origin), .size = size, .png = std::move(bytes)};
}

Sprite Sprite::Load(std::string_view asset) {
    // Sprites hold a bare pointer to their source. A std::map does not move its elements when it
    // grows, and no entry is erased, so the pointer stays good.
    static std::map<std::string, Source, std::less<>> sources;
    auto found = sources.find(asset);
    if (found == sources.end()) {
        std::string bytes = Assets::Read(asset);
        Source source = asset.ends_with(".png") ? Source::OfPng(asset, std::move(bytes)) : Source::OfSvg(asset, bytes);
        found = sources.emplace(asset, std::move(source)).first;
    }
    return Sprite(found->second);
}

Sprite Sprite::FromSvg(std::string_view name, std::string_view svg) {
    static std::map<std::string, Source> sources;
    // Sprites compare by the address of their source, so the same drawing under another name is a
    // different sprite.
    std::string key = fmt::format("{}\n{}", name, svg);
    auto found = sources.find(key);
    if (found == sources.end()) {
        found = sources.emplace(std::move(key), Source::OfSvg(name, svg)).first;
        // OfSvg treats the origin as a path and would cut a name at a slash or dot, so the full
        // name is put back.
        found->second.name = name;
    }
    return Sprite(found->second);
}

Sprite Sprite::WithBorders(Borders borders) const {
    Sprite sliced = *this;
    sliced.borders_ = borders;
    return sliced;
}

const std::string& Sprite::Name() const {
    static const std::string none;
    return source_ != nullptr ? source_->name : none;
}

Vec2 Sprite::Size() const { return source_ != nullptr ? source_->size : Vec2{}; }
bool Sprite::IsScalable() const { return source_ != nullptr && source_->png.empty(); }

Picture Sprite::Rasterize(int width, int height) const {
    if (source_ == nullptr) return {};
    if (!IsScalable()) return Picture::DecodePng(source_->png).value();

    Picture picture(width, height);
    // 500 by 500 pixels make 2 bands, and 1000 by 1000 would make 10 but stop at 4. No picture
    // gets more bands than it has rows.
    const int bands = std::clamp(width * height / kBandPixels, 1, std::min(kMostBands, height));
    // Neighbouring bands share their edge whatever the rounding: 101 rows in 2 bands become 0 to
    // 50 and 50 to 101.
    const auto draw = [&](int band) { source_->DrawRows(picture, height * band / bands, height * (band + 1) / bands); };
    if (bands > 1) Picture::PrepareForThreads();
    ForEachInParallel(bands, [&](std::size_t band) { draw(static_cast<int>(band)); });
    return picture;
}

}  // namespace zentrail
