#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/graphics/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace zentrail {

/// A choice among a few options. A click opens their list over everything else; a click beside it closes it.
class Dropdown : public PointerHandler {
public:
    std::vector<std::string> options;

    /// Shows the chosen option.
    Ref<Text> caption;

    /// Drawn behind the open list.
    Sprite list_background;

    /// Adds the button for one option to the open list, which is a column.
    std::function<Button&(Object& list, const std::string& option, bool is_chosen)> add_option;

    /// Raised with the option's index whenever the choice changes.
    Event<int> on_change;

    int Value() const { return value_; }
    void SetValue(int index);

    bool IsOpen() const { return static_cast<bool>(overlay_); }
    void Open();
    void Close();

private:
    bool Takes(Gesture gesture) const override { return gesture == Gesture::Press; }
    void OnCreate() override { SetValue(value_); }
    void OnDisable() override { Close(); }
    void OnPointerClick(const PointerEvent&) override { Open(); }

    void Choose(int index);
    void PlaceList(Object& list) const;

    int value_ = 0;
    Ref<Object> overlay_;
};

}  // namespace zentrail
