#pragma once

#include <string>

#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace zentrail::kit {

/// Keeps a button's icon and caption side by side in the middle of its face, in proportion to its size.
class ButtonFace : public Component {
public:
    /// Either may be missing or hidden.
    Ref<Image> icon;
    Ref<Text> caption;

    /// 0 follows the button's height.
    float font_size = 0;

private:
    /// All that the arrangement depends on.
    struct Contents {
        Vec2 size;
        bool has_icon = false;
        std::string words;

        bool operator==(const Contents&) const = default;
    };

    void OnStart() override { OnLateFrame(); }
    void OnLateFrame() override;

    void Arrange() const;

    Contents contents_;
};

}  // namespace zentrail::kit
