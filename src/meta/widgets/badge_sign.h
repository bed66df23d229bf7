#pragma once

#include <vector>

#include "engine/scene/object.h"
#include "foundation/utilities/beat.h"

namespace zentrail {

/// Puts an attention badge on its object while the rule of its type holds, as of the last refresh.
class badge_sign : public Component {
public:
    enum class TYPE {
        ALL,
        GIFT,
        SETTINGS,
        RATE,
        VIP = 5,
        VIDEO,
        MAP,
        MAP_ITEM,
        GARAGE,
        GARAGE_UNLOCK,
        GARAGE_UPGRADE,
        NO2,
        EXP
    };

    TYPE type;

    /// The badge on show, if any.
    Ref<Object> sign_UI;

    explicit badge_sign(TYPE rule = TYPE::ALL) : type(rule) {}

    bool is_show() const;
    void refresh();

private:
    void OnStart() override;
    void OnDestroy() override;
    void RemoveSign();
};

/// The list of objects that carry a badge; it lives on the root of the interface.
class badge_sign_manager : public Component {
public:
    /// Null until the first badge has started.
    static badge_sign_manager* Instance();

    static void add(Object& owner);
    static void remove(const Object& owner);

    /// Has the badges of one type, or all of them, look at their rules again.
    static void refresh_sign(badge_sign::TYPE type);

private:
    std::vector<Ref<Object>> owners_;
};

/// Makes a badge throb.
class badge_sign_UI : public Component {
public:
    /// The seconds of one throb, and of the pause after it.
    float time_beat = 0.5f;
    float time_rest = 0.01f;

private:
    void OnFrame() override;

    Beat beat_;
};

}  // namespace zentrail
