/*
 * Opens the social page by app or web address and stores the player's id in the preferences.
 */
#include "foundation/fb.h"

#include "engine/core/time.h"
#include "engine/storage/prefs.h"
#include "foundation/utilities/helper.h"

namespace zentrail {

void fb::OpenFacebookPage() const {
    const Settings::Links& links = Settings::Current().links;
    const double began = Time::SinceSceneLoad();
    if (!helper::is_ios()) OpenLink(PageAt(links.social_app));
    // On iOS no app link was tried, so hardly any time has passed and the web page opens.
    if (Time::SinceSceneLoad() - began <= 1) OpenLink(PageAt(links.social_web));
}

std::string fb::PageAt(const std::string& address) const { return address.empty() ? "" : address + page_id_number; }

std::string fb::user_id() { return Prefs::GetString(FB_USER_ID); }
void fb::set_user_id(const std::string& id) { Prefs::SetString(FB_USER_ID, id); }

}  // namespace zentrail
