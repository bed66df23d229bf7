#pragma once

#include "engine/ui/image.h"

namespace zentrail {

/// One of the buttons beside the store's list, of which one at a time is lit.
class ShopSideButton : public Component {
public:
    static inline Ref<ShopSideButton> selected;

    Ref<Image> mainImage;
    Sprite defaultSprite, selectedSprite;

    void Select() {
        if (selected == this) return;
        if (selected) selected->Deselect();
        selected = this;
        mainImage->sprite = selectedSprite;
    }

    void Deselect() {
        selected = nullptr;
        mainImage->sprite = defaultSprite;
    }
};

}  // namespace zentrail
