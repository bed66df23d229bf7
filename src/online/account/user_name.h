#pragma once

#include <array>
#include <string>

#include "engine/core/static.h"
#include "engine/scene/object.h"

namespace zentrail {

class InputField;

/// The screen on which the player chooses a name, and the holder of that name for the rest of the game.
class UserName : public Component {
public:
    static constexpr int minCharacters = 3;
    static constexpr int maxCharacters = 14;
    static constexpr std::array defaultNames{"Harry", "Leo",  "Theo",   "Joe",  "Jack", "Sam",   "Felix",
                                             "Adam",  "Bill", "Justin", "Noah", "Alex", "Chris", "Eve",
                                             "Mia",   "Ruby", "Ivy",    "Lucy", "Lily"};

    static inline Ref<UserName> Instance;
    static inline Static<std::string> Name{"You"};

    /// The scene was opened for a rename.
    static inline Static<bool> waitingForUserInput;

    Ref<InputField> inputField;

    /// Exactly one of the two shows: the notice while the name will not do, the confirm button when it will.
    Ref<Object> errorMessage, button;
    Ref<Object> closeButton, panel;
    std::string pendingName;

    /// Takes up the stored name, or sends the player to choose one.
    static void HomeInit();
    static void OpenNamePanel();

    void ValidateName(const std::string& text);
    void FinalizeName();
    void CloseNamePanel();
    void StartLoadNextScene() { Run(LoadNextScene()); }

private:
    void OnCreate() override;
    void Offer(const std::string& name, bool can_close);
    Sequence LoadNextScene();
};

}  // namespace zentrail
