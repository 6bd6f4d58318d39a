#pragma once

#include "levels/ceremony/dessert/dessert_list.h"

namespace sb {

/// How long a popup or a panel takes to open or to close.
inline constexpr float kOpeningSeconds = 0.5f;

/// For a popup's `onRun`: dims the table, and loads the popup's content in the middle of the window.
void buildTaskPopup(BaseView& popup, const std::string& file);

/// The item list of the level that holds the popup.
MUVGAMEDessertListView& listBehind(const BaseView& popup);

}  // namespace sb
