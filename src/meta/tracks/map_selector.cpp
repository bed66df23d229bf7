/*
 * Stores the vertical scroll position on each change and restores it on enabling, clamped to 0 to
 * 1 and starting at the top when nothing is saved.
 */
#include "meta/tracks/map_selector.h"

#include "engine/storage/prefs.h"
#include "engine/ui/scroll_view.h"
#include "foundation/keys.h"
#include "services/analytics/analytics.h"

namespace zentrail {

void map_selector::OnEnable() {
    Analytics::Log("LevelScreen_Open");
    scroll->SetNormalizedPosition(Clamp01(Prefs::GetFloat(keys::kAdventureScroll, 1)));
}

void map_selector::OnScrollPositionChange(Vec2 position) { Prefs::SetFloat(keys::kAdventureScroll, position.y); }

}  // namespace zentrail
