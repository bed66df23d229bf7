/*
 * Declares the builders of the settings and share popups.
 */
#pragma once

namespace zentrail {

class Object;

void SettingsPopup(Object& root);
void SharePopup(Object& root);

}  // namespace zentrail
