#include "meta/wallet/money_updater.h"

#include "engine/ui/text.h"
#include "meta/wallet/money_handler.h"

namespace zentrail {

void MoneyUpdater::OnFrame() {
    barText->text = std::to_string(MoneyHandler::Bars());
    coinText->text = std::to_string(MoneyHandler::Coins());
}

}  // namespace zentrail
