/*
 * Registers each level as a scene whose builder runs on demand, along with the prefabs and the
 * mode descriptor that a race needs. A builder sets up layers, camera and landscape, then the
 * markers, lessons and name tags, and the race manager last. Positions along the road are given as
 * x and turned into points by the track's profile.
 */
#include "content/level/level_scene.h"

#include "content/content.h"
#include "content/data/track_catalog.h"
#include "content/level/car_templates.h"
#include "content/level/landscape.h"
#include "content/level/marker_looks.h"
#include "content/level/pickup_templates.h"
#include "content/level/race_overlays.h"
#include "engine/audio/audio_source.h"
#include "engine/graphics/camera.h"
#include "engine/physics/colliders.h"
#include "engine/scene/resources.h"
#include "foundation/prefab_paths.h"
#include "race/car/start_point.h"
#include "race/game_manager.h"
#include "race/modes/adventure_manager.h"
#include "race/modes/scene_utils.h"
#include "race/modes/track_markers.h"
#include "race/modes/tutorial_level_controller.h"
#include "race/scenery/infinite_scroll_manager.h"
#include "race/scenery/smooth_follow_2d.h"
#include "race/settings_loader.h"

namespace zentrail {
namespace {

/// A car starts this far past its line, so that settling on its springs does not read as "-1m".
constexpr float kStartLead = 0.5f;

void SetUpLayers() {
    using namespace layers;
    for (const int other : {kGround, kBridge, kCar}) {
        // Collectors and pickups ignore the solid world and the cars' own colliders, while the
        // rule between the two of them is left alone. A pickup is thus met by a car's collector,
        // not by its body or wheels.
        Physics::SetLayersMeet(kCollector, other, false);
        Physics::SetLayersMeet(kPickup, other, false);
    }
}

Object& BuildCamera() {
    Object& camera = Scenes::Spawn("Main Camera");
    camera.tag = InfiniteScrollManager::targetTag;
    camera.SetLocalPosition({0, 0, -24});
    camera.Add<Camera>();
    camera.Add<SmoothFollow2D>();
    return camera;
}

template <class Marker, class... Id>
Object& AddMarker(Object& markers, const TrackSpec& track, float x, Id... id) {
    // The ids go straight to the marker's constructor: AddMarker<TrackEnd>(markers, track, x, 2)
    // adds TrackEnd(2), and a marker without an id gets no argument. The object is returned so
    // that the caller can dress it.
    Object& marker = markers.AddChild("Marker");
    marker.SetLocalPosition(track.profile.PointAt(x));
    marker.Add<Marker>(id...);
    return marker;
}

void BuildMarkers(const TrackSpec& track) {
    // The markers of all modes are built together, and some share a spot: both plain starts stand
    // at x = 0.5, and each section's end carries a TrackEnd as well as an AdventureTrackEnd.
    Object& markers = Scenes::Spawn("Markers");
    DressStartGate(AddMarker<AdventureTrackStart>(markers, track, kStartLead));
    DressStartGate(AddMarker<LmsTrackStart>(markers, track, kStartLead));
    for (int id = 0; id < kSectionCount; ++id) {
        // The lead is added to starts only; ends and checkpoints stand exactly on their lines.
        DressStartGate(AddMarker<TrackStart>(markers, track, track.profile.SectionStart(id) + kStartLead, id));
        DressFinishGate(AddMarker<TrackEnd>(markers, track, track.profile.SectionEnd(id), id));
        DressStarFlag(AddMarker<AdventureTrackEnd>(markers, track, track.profile.SectionEnd(id), id), id);
    }
    for (int id = 0; id < kCheckpointCount; ++id) {
        DressCheckpoint(AddMarker<LmsTrackNode>(markers, track, track.checkpoints[id], id), id);
    }
}

/// `end` is on the ground where the lessons stop; the zone there is too high to jump over.
void BuildLessons(Vec2 end) {
    Object& zone = Scenes::Spawn("Lessons");
    zone.SetLocalPosition(end);
    // Centred on the ground, so it reaches 100 up and 100 down. As a trigger it reports the car
    // without stopping it.
    zone.Add<BoxCollider>(Vec2{4, 200}).SetTrigger(true);
    // The hint becomes a child of the zone and starts inactive.
    zone.Add<TutorialLevelController>().rotateIndicator = RotationHint(zone);
}

void BuildRaceManager(const TrackSpec& track) {
    Object& race = Scenes::Spawn("GameManager");
    race.Add<GameManager>().fuelVal = track.fuel_per_tick;
    race.Add<AudioSource>();
    race.AddChild("Settings").Add<SettingsLoader>();
}

/// The markers come before the race manager, which asks for them as it is created.
void BuildLevel(const TrackSpec& track) {
    GameManager::EnsureMode();
    SetUpLayers();
    // The camera has to exist first, because the landscape hangs its backdrop under it.
    BuildLandscape(track, BuildCamera());
    BuildMarkers(track);
    // The end of the lessons is optional; a track without one gets no zone.
    if (track.lessons_end) BuildLessons(track.profile.PointAt(*track.lessons_end));
    NameTagLayer(Scenes::Spawn("Name Tags"));
    BuildRaceManager(track);
}

void RegisterLevel(int number) {
    // `number` is captured by value, as the closure outlives this call. The track is looked up
    // only when the scene is built.
    Scenes::Register(SceneUtils::GetBuildIndexForNumber(number), GameManager::LevelName(number),
                     [number] { BuildLevel(Track(number)); });
}

}  // namespace

void RegisterLevels() {
    for (int number = 0; number < kTrackCount; ++number) RegisterLevel(number);
    // The tutorial has a number of its own outside the loop, but is built by the same code as the
    // other tracks.
    RegisterLevel(kTutorialLevel);

    Resources::Register<GameModeDescriptor>(GameModeDescriptor::PathOf(GameMode::Adventure),
                                            [] { return std::make_shared<AdventureDescriptor>(); });
    // The list of cars is made anew for each start point, in catalog order.
    RegisterPrefab(prefabs::kStartPoint, [](Object& root) { root.Add<StartPoint>().cars = CarTemplates(); });
    RegisterPrefab(prefabs::kCoin, CoinPickup);
    RegisterPrefab(prefabs::kFuel, FuelPickup);
    RegisterPrefab(prefabs::kNitroFlame, NitroFlame);
}

}  // namespace zentrail
