#pragma once

#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/graphics/sprite.h"

namespace zentrail {

/// The look of a track, as its file under assets/landscapes describes it. In the sky and the layers a length of 1 is
/// the height of the view, measured from the middle of its lower edge; on the ground lengths are metres.
struct LandscapeSpec {
    /// A picture that is strewn about, the more often the greater its weight.
    struct Ornament {
        Sprite picture;
        float height = 0;
        float weight = 1;

        /// The width of ground that it stands on.
        float footing = 0;
    };

    /// What stands still in the sky, such as the sun.
    struct Fixture {
        Sprite picture;
        Vec2 position;
        float height = 0;
    };

    /// Clouds, birds or stars between two heights, about `gap` apart.
    struct SkyBand {
        std::vector<Ornament> pictures;
        float low = 0;
        float high = 0;
        float gap = 0;
        float drift = 0;
    };

    /// A strip of scenery that repeats sideways. Its drift is its speed on the screen as a share of the ground's.
    struct Layer {
        Sprite picture;
        float top = 0;
        float height = 0;
        float drift = 0;
    };

    /// From the top of the view down to the horizon.
    std::vector<Color> sky;
    std::vector<Fixture> sky_fixtures;
    std::vector<SkyBand> sky_bands;

    /// From far to near.
    std::vector<Layer> layers;

    /// The lip of the ground: 9.6 by 3 m, repeating sideways, with the line that cars drive on 0.48 m below its top.
    Sprite surface;

    /// From the lip down.
    std::vector<Color> soil;

    /// What lies at the bottom of a gorge.
    Color pool;

    std::vector<Ornament> props;
    std::vector<Ornament> buried;

    static LandscapeSpec Load(const std::string& name);
};

}  // namespace zentrail
