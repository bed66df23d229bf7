/*
 * Binds the prefab keys of four popups to their builder functions, each of which fills the root it
 * gets.
 */
#include "content/popups/common_popups.h"

#include "content/content.h"
#include "foundation/prefab_paths.h"

namespace zentrail {

void RegisterCommonPopups() {
    RegisterPrefab(prefabs::kLoading, LoadingPopup);
    RegisterPrefab(prefabs::kReceive, ReceivePopup);
    RegisterPrefab(prefabs::kAsk, AskPopup);
    RegisterPrefab(prefabs::kSocialAsk, SocialAskPopup);
}

}  // namespace zentrail
