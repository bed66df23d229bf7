/*
 * Gets the player a name and lets them change it later. HomeInit opens the name scene when none is
 * stored, and OpenNamePanel opens it for a rename; the static flag waitingForUserInput carries
 * that reason across the scene change. OnCreate then offers a suggested name or the stored one,
 * ValidateName keeps the text that FinalizeName will store, and both ways out load the home scene.
 */
#include "online/account/user_name.h"

#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "engine/scene/scenes.h"
#include "engine/storage/prefs.h"
#include "engine/ui/input_field.h"
#include "foundation/keys.h"
#include "foundation/scene_names.h"
#include "online/account/name_check.h"
#include "online/account/user_manager.h"

namespace zentrail {

namespace {

/// As in "Mia482913".
std::string SuggestName() {
    const std::string name = Random().Pick(UserName::defaultNames);
    // Six digits after the longest of the names, "Justin", make 12 characters, within the limit of
    // 14.
    return name + std::to_string(Random().Int(100'000, 999'999));
}

}  // namespace

void UserName::HomeInit() {
    if (Prefs::Has(keys::kUserName)) {
        Name = Prefs::GetString(keys::kUserName);
    } else {
        Scenes::Load(scene_names::kName);
    }
}

void UserName::OpenNamePanel() {
    waitingForUserInput = true;
    Scenes::Load(scene_names::kName);
}

void UserName::OnCreate() {
    Instance = this;
    // The limit and the filter are set before Offer puts the first text into the field.
    inputField->character_limit = maxCharacters;
    inputField->filter = CleanName;
    if (!Prefs::Has(keys::kUserName)) {
        Offer(SuggestName(), false);
    } else if (waitingForUserInput) {
        Name = Prefs::GetString(keys::kUserName);
        Offer(Name, true);
    } else {
        StartLoadNextScene();
    }
}

void UserName::Offer(const std::string& name, bool can_close) {
    inputField->SetValue(name);
    inputField->Focus();
    closeButton->SetActive(can_close);
    ValidateName(inputField->Value());
}

void UserName::ValidateName(const std::string& text) {
    pendingName = text;
    const int length = CharacterCount(text);
    const bool is_valid = length >= minCharacters && length <= maxCharacters && !ProblemWithName(text);
    errorMessage->SetActive(!is_valid);
    button->SetActive(is_valid);
}

void UserName::FinalizeName() {
    Name = FirstCharacters(pendingName, maxCharacters);
    Prefs::SetString(keys::kUserName, *Name);
    if (UserManager::Instance) UserManager::Instance->UpdateUser();
    CloseNamePanel();
}

void UserName::CloseNamePanel() {
    // Left set, the flag would turn the next visit with a stored name into a rename.
    waitingForUserInput = false;
    StartLoadNextScene();
}

Sequence UserName::LoadNextScene() {
    panel->SetActive(false);
    co_await NextFrame();
    Scenes::Load(scene_names::kHome);
}

}  // namespace zentrail
