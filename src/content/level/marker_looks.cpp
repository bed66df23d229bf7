/*
 * Gives markers and signs their pictures, all through StandPicture, which scales every sprite
 * alike and sinks its foot into the ground.
 */
#include "content/level/marker_looks.h"

#include <fmt/core.h>

#include "content/data/track_catalog.h"
#include "content/level/scenery_order.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/object.h"

namespace zentrail {

void StandPicture(Object& object, std::string_view picture) {
    constexpr float kUnitsPerMetre = 40;
    constexpr float kUnitsUnderGround = 12;

    const Sprite sprite = Sprite::Load(picture);
    auto& renderer = object.Add<SpriteRenderer>(sprite, sprite.Size() / kUnitsPerMetre, scenery_order::kFurniture);
    // The pivot is a share of the height, so the sunken part stays the same for any picture: at
    // 240 units tall it stands 6 metres high with its pivot at 0.05, which is 0.3 metres under
    // ground.
    renderer.pivot = {0.5f, kUnitsUnderGround / sprite.Size().y};
}

void DressStartGate(Object& marker) { StandPicture(marker, "art/track/start_gate.svg"); }

void DressFinishGate(Object& marker) { StandPicture(marker, "art/track/finish_gate.svg"); }

void DressStarFlag(Object& marker, int id) { StandPicture(marker, fmt::format("art/track/star_flag_{}.svg", id + 1)); }

void DressCheckpoint(Object& marker, int id) {
    // The last checkpoint is the finish. With five of them, ids 0 to 3 show pictures 1 to 4 and id
    // 4 shows the gate.
    if (id == kCheckpointCount - 1) return DressFinishGate(marker);
    StandPicture(marker, fmt::format("art/track/checkpoint_{}.svg", id + 1));
}

}  // namespace zentrail
