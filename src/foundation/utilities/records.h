#pragma once

#include <string>

#include "engine/scene/component.h"

namespace zentrail {

class Button;
class Text;

/// Remarks that an author leaves on an object.
class notes : public Component {
public:
    std::string note;
    std::string note1;
    std::string note2;
};

/// How an operation went.
struct result {
    bool is_success = false;
    std::string message;
};

/// The labels and the button of one offer in a shop.
struct shop_item {
    Ref<Text> amount_txt;
    Ref<Button> buy_btn;
    Ref<Text> price_tag;
    Ref<Text> second_amount_txt;
    Ref<Text> exp_amount_txt;
};

}  // namespace zentrail
