#pragma once

#include "engine/storage/prefs.h"
#include "foundation/service.h"

namespace zentrail {

/// The persistent service that saves the preference store whenever the game loses focus.
class SavePlayerPrefs : public Component {
public:
    static inline Ref<SavePlayerPrefs> instance;

private:
    void OnCreate() override { KeepFirst(instance, *this); }

    void OnFocus(bool has_focus) override {
        if (!has_focus) Prefs::Save();
    }
};

}  // namespace zentrail
