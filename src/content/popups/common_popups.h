#pragma once

#include "engine/scene/object.h"

namespace zentrail {

/// The lasting root of the interface: its canvas, the popup layer, the click catcher and the resource cache.
void InterfaceRoot(Object& root);

/// A buggy driving through the dusk, over the whole screen.
void LoadingPopup(Object& root);

/// A gift of gold bars, coins and experience.
void ReceivePopup(Object& root);

/// Yes or no to a price, and to an offer with a reward.
void AskPopup(Object& root);
void SocialAskPopup(Object& root);

void RegisterCommonPopups();

}  // namespace zentrail
