#pragma once

namespace zentrail {

class Object;
struct HomeFrame;

/// Registers the home scene and the templates that only it uses.
void RegisterHome();

void TopBar(const HomeFrame& home);
void TabBar(const HomeFrame& home);
void TrackList(const HomeFrame& home);

void LevelPopup(Object& root);
void HelpPopup(Object& root);

}  // namespace zentrail
