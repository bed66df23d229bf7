#pragma once

#include <map>

#include "engine/core/error.h"
#include "engine/core/static.h"
#include "engine/scene/object.h"

namespace zentrail {

/// A place on a track. It hides its object in the races that it has no part in, but can still be asked where it is.
class TrackMarker : public Component {
public:
    Vec3 Position() const { return object().Position(); }

protected:
    void OnCreate() override { object().SetActive(IsInThisRace()); }

private:
    virtual bool IsInThisRace() const = 0;
};

/// A marker of which a track has one.
template <class Self>
class SoleMarker : public TrackMarker {
public:
    static inline Ref<Self> Instance;

private:
    void OnCreate() override {
        Instance = static_cast<Self*>(this);
        TrackMarker::OnCreate();
    }
};

/// A marker of which a track has several, numbered from 0 to `kLastID`.
template <class Self, int kLastID>
class NumberedMarker : public TrackMarker {
public:
    explicit NumberedMarker(int id) : positionID(std::clamp(id, 0, kLastID)) {}

    /// Throws when the scene has no such marker.
    static Self& GetByID(int index) {
        const auto found = cache_->find(index);
        if (found == cache_->end()) throw Error("the track has no marker {} of this kind", index);
        return *found->second;
    }

    static Self& Last() { return GetByID(kLastID); }

    int PositionID() const { return positionID; }

protected:
    static int Count() { return static_cast<int>(cache_->size()); }

private:
    void OnCreate() override {
        (*cache_)[positionID] = static_cast<Self*>(this);
        TrackMarker::OnCreate();
    }

    void OnDestroy() override { cache_->erase(positionID); }

    static inline Static<std::map<int, Ref<Self>>> cache_;
    int positionID;
};

/// Where a race over one section starts.
class TrackStart final : public NumberedMarker<TrackStart, 2> {
public:
    using NumberedMarker::NumberedMarker;

private:
    bool IsInThisRace() const override;
};

/// Where a race over one section ends.
class TrackEnd final : public NumberedMarker<TrackEnd, 2> {
public:
    using NumberedMarker::NumberedMarker;

private:
    bool IsInThisRace() const override;
};

/// Where an Adventure starts.
class AdventureTrackStart final : public SoleMarker<AdventureTrackStart> {
    bool IsInThisRace() const override;
};

/// Passing marker i earns star i + 1; only the one that the player is after shows.
class AdventureTrackEnd final : public NumberedMarker<AdventureTrackEnd, 2> {
public:
    using NumberedMarker::NumberedMarker;

    /// The marker of the selected track's next star, or of its last once all are earned.
    static int NextID();

private:
    bool IsInThisRace() const override;
};

/// Where Last Man Standing starts.
class LmsTrackStart final : public SoleMarker<LmsTrackStart> {
    bool IsInThisRace() const override;
};

/// A checkpoint of Last Man Standing; the last one is the finish line.
class LmsTrackNode final : public NumberedMarker<LmsTrackNode, 3> {
public:
    using NumberedMarker::NumberedMarker;

    static int NodeCount() { return Count(); }

private:
    bool IsInThisRace() const override;
};

}  // namespace zentrail
