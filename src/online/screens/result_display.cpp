#include "online/screens/result_display.h"

#include "engine/scene/object.h"
#include "engine/ui/image.h"
#include "race/modes/game_mode_manager.h"

namespace zentrail {

std::string TimeOrDnf(float seconds, bool finished) {
    return finished ? GameModeManager::FormatTime(seconds) : kDidNotFinish;
}

void ShowStars(int count, const std::vector<Ref<Image>>& stars, const Sprite& lit, const Sprite& unlit) {
    for (int i = 0; i < std::ssize(stars); ++i) stars[i]->sprite = i < count ? lit : unlit;
}

void ShowStars(int count, const std::vector<Ref<Object>>& lit, const std::vector<Ref<Object>>& unlit) {
    for (int i = 0; i < std::ssize(lit); ++i) {
        lit[i]->SetActive(i < count);
        unlit[i]->SetActive(i >= count);
    }
}

}  // namespace zentrail
