#include "meta/widgets/star_row.h"

#include "engine/scene/object.h"
#include "engine/ui/image.h"

namespace zentrail {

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
