#pragma once

#include <string>

#include "engine/core/static.h"
#include "engine/scene/component.h"
#include "foundation/keys.h"
#include "foundation/settings.h"

namespace zentrail {

class Text;

/// The link to the maker's social page, and the player's stored id on that network.
class fb : public Component {
public:
    static constexpr auto FB_USER_ID = keys::kSocialUserId;

    static inline Static<bool> is_restore_purchase;

    std::string page_id_number = Settings::Current().links.social_page_id;
    Ref<Text> test_txt;

    /// Tries the network's app, and then the web page unless the app took over.
    void OpenFacebookPage() const;

    static void share(const std::string& /*link*/) {}
    static void login(bool /*is_wanted*/) {}

    static std::string user_id();
    static void set_user_id(const std::string& id);
    static bool is_need_login() { return user_id().empty(); }

private:
    std::string PageAt(const std::string& address) const;
};

}  // namespace zentrail
