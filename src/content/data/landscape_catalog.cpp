/*
 * Assembles the look of a track from a JSON file and a folder of pictures that share its name.
 * `Load` sets up small readers that know this name and runs them over the file's lists, while
 * colours and ornaments go through functions that also refuse lists that are too short.
 */
#include "content/data/landscape_catalog.h"

#include <fmt/core.h>

#include "engine/storage/json.h"

namespace zentrail {
namespace {

Sprite LoadPicture(const std::string& landscape, const std::string& picture) {
    // The landscape "desert" and the picture "cactus" give art/landscapes/desert/cactus.svg.
    return Sprite::Load(fmt::format("art/landscapes/{}/{}.svg", landscape, picture));
}

std::vector<Color> ReadColors(const Json& json) {
    // The colours run from one edge to the other, which takes one for each end.
    if (json.Items().size() < 2) json.Reject("must hold at least two colours");
    return json.Map([](const Json& color) { return color.Rgb(); });
}

std::vector<LandscapeSpec::Ornament> ReadOrnaments(const Json& json, const std::string& landscape) {
    if (json.Items().empty()) json.Reject("must hold a picture");
    return json.Map([&](const Json& item) {
        // Weight and footing may be left out and then count as 1 and 0.
        return LandscapeSpec::Ornament{.picture = LoadPicture(landscape, item["picture"].String()),
                                       .height = item["height"].Positive(),
                                       .weight = item.Float("weight", 1),
                                       .footing = item.Float("footing", 0)};
    });
}

}  // namespace

LandscapeSpec LandscapeSpec::Load(const std::string& name) {
    const auto picture = [&](const Json& item) { return LoadPicture(name, item["picture"].String()); };
    // These readers hold `picture` and `name` by reference, so they must not be kept beyond this
    // call.
    const auto fixture = [&](const Json& item) {
        return Fixture{picture(item), {item["x"].Float(), item["y"].Float()}, item["height"].Positive()};
    };
    const auto band = [&](const Json& item) {
        return SkyBand{ReadOrnaments(item["pictures"], name), item["low"].Float(), item["high"].Float(),
                       item["gap"].Positive(), item["drift"].Positive()};
    };
    const auto layer = [&](const Json& item) {
        return Layer{picture(item), item["top"].Float(), item["height"].Positive(), item["drift"].Positive()};
    };

    const Json json = Json::LoadAsset(fmt::format("landscapes/{}.json", name));
    return {.sky = ReadColors(json["sky"]),
            .sky_fixtures = json["sky_fixtures"].Map(fixture),
            .sky_bands = json["sky_bands"].Map(band),
            .layers = json["layers"].Map(layer),
            .surface = LoadPicture(name, "surface"),
            .soil = ReadColors(json["soil"]),
            .pool = json["pool"].Rgb(),
            .props = ReadOrnaments(json["props"], name),
            .buried = ReadOrnaments(json["buried"], name)};
}

}  // namespace zentrail
