/*
 * Checks that rasters gathered ahead equal those made singly, and that finding one again makes
 * nothing. Between BeginGathering and EndGathering, Get only reserves an entry; a later Get
 * returns that same entry, now filled. EndFrame closes the count that MadeLastFrame reports.
 */
#include "engine/graphics/raster_cache.h"

#include "engine/platform/display.h"
#include "support/engine_test.h"

namespace zentrail {
namespace {

/// Opaque at the bottom, see-through at the top, with a band of another colour: a few patches of each kind.
Sprite Hill(int index) {
    // The index changes both the name and the height of the left edge, so every hill is a picture
    // of its own.
    return Sprite::FromSvg(fmt::format("hill {}", index), fmt::format(R"(<svg viewBox="0 0 40 40">
        <path d="M0 40 L0 {} Q20 5 40 20 L40 40 Z" fill="#3a6"/><rect y="30" width="40" height="4" fill="#642"/>
        </svg>)",
                                                                      10 + index));
}

class RasterCacheTest : public EngineTest {
protected:
    RasterCacheTest() { Display::Current(); }

    RasterCache cache;
};

TEST_F(RasterCacheTest, RastersGatheredAheadAreMadeAtOnceAndMatchThoseMadeOneByOne) {
    constexpr int kHills = 6;
    cache.BeginGathering();
    std::vector<const Raster*> gathered;
    for (int index = 0; index < kHills; ++index) {
        // The address is kept for later comparison, so entries must stay in place while others are
        // added and when they are filled.
        gathered.push_back(&cache.Get(Hill(index), {90, 90}, RasterCache::Match::Exact));
        EXPECT_TRUE(gathered.back()->patches.empty()) << "reserved, not made yet";
    }
    EXPECT_EQ(&cache.Get(Hill(0), {90, 90}, RasterCache::Match::Exact), gathered.front()) << "reserved once";
    cache.EndGathering();
    cache.EndFrame();

    RasterCache one_by_one;
    for (int index = 0; index < kHills; ++index) {
        const Raster& made = one_by_one.Get(Hill(index), {90, 90}, RasterCache::Match::Exact);
        const Raster& found = cache.Get(Hill(index), {90, 90}, RasterCache::Match::Exact);
        EXPECT_EQ(&found, gathered[index]);
        EXPECT_EQ(found.texture.Width(), made.texture.Width());
        EXPECT_EQ(found.patches.size(), made.patches.size());
        EXPECT_EQ(found.trimmed, made.trimmed);
        EXPECT_EQ(found.solid_heights, made.solid_heights);
    }
    cache.EndFrame();
    // The second round of Get calls only found entries; had the gathered rasters still been
    // unmade, they would be counted here.
    EXPECT_EQ(cache.MadeLastFrame(), 0);
    one_by_one.EndFrame();
    EXPECT_EQ(one_by_one.MadeLastFrame(), kHills);
}

}  // namespace
}  // namespace zentrail
