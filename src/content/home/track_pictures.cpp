/*
 * Turns entries of the track catalogue into levels and map lists, and makes the rim that frames
 * their pictures.
 */
#include "content/home/track_pictures.h"

#include "content/data/track_catalog.h"
#include "content/kit/kit.h"

namespace zentrail {

Level LevelOf(int track) { return {track, Track(track).name, Sprite::Load(Track(track).Preview())}; }

MapList& AddMapList(Object& owner) {
    auto& list = owner.Add<MapList>();
    // Added in order, so a track's number is its index in a new list.
    for (int track = 0; track < kTrackCount; ++track) {
        const Level level = LevelOf(track);
        list.maps.push_back({level.preview, level.displayName});
    }
    return list;
}

kit::Widget<Image> PictureRim(kit::Parent parent, Color color) {
    auto picture = kit::Widget(kit::Group(parent, "Rim").Add<Image>(theme::RimSprite(color)));
    // The rim lies on top, so it must let presses through to the card.
    picture->takes_pointer = false;
    return picture;
}

}  // namespace zentrail
