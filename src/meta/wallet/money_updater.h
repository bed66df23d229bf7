#pragma once

#include "engine/scene/component.h"

namespace zentrail {

class Text;

/// Two labels that always show the true balances.
class MoneyUpdater : public Component {
public:
    Ref<Text> barText, coinText;

private:
    void OnCreate() override { OnFrame(); }
    void OnFrame() override;
};

}  // namespace zentrail
