#pragma once

#include "engine/scene/object.h"
#include "meta/customization/customization_manager.h"
#include "services/ads/ad_manager.h"

namespace zentrail {

/// Shows the garage's video button while there is a video to watch.
class GarageVideo : public Component {
public:
    Ref<Object> videoButton;

    /// Stands for the garage.
    Ref<Object> referenceScreen;

private:
    void OnFrame() override {
        videoButton->SetActive(referenceScreen->IsActiveInHierarchy() && !CustomizationManager::IsOpen() &&
                               AdManager::AdsEnabled() && AdManager::Instance->CanShowRewarded());
    }
};

}  // namespace zentrail
