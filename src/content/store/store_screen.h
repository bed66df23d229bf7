#pragma once

#include <string>

#include "content/kit/widget.h"

namespace zentrail {

class StoreMenu;
struct HomeFrame;

/// Fills the home screen's store panel, and adds the signs that lead to its daily reward.
void Store(const HomeFrame& home);

/// A panel in the store's list with a heading; its contents begin `kStoreHeading` below its top.
kit::Widget<Image> StoreSection(kit::Parent list, std::string_view icon, std::string title, std::string note,
                                float height);
inline constexpr float kStoreHeading = 100;

void DailyStrip(kit::Parent list, const HomeFrame& home);
void StoreDialogs(StoreMenu& store, Object& overlay);

void GiftPopup(Object& root);

}  // namespace zentrail
