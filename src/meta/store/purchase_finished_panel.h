#pragma once

#include "engine/scene/object.h"
#include "meta/store/iap_manager.h"

namespace zentrail {

class Text;

/// The result of a purchase. Opening it moves the money; closing it flies what was bought to the wallet display.
class PurchaseFinishedPanel : public Component {
public:
    Ref<Object> goldGO, coinGO;
    Ref<Text> goldText, coinText;
    int pendingGold = 0;
    int pendingCoin = 0;

    /// The player must be able to afford the row.
    void Open(const IAPManager::SKUDescriptor& row);
    void Close();

private:
    void OnDisable() override { IAPManager::FinishTransaction(); }
};

}  // namespace zentrail
