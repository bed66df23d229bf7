#pragma once

#include <functional>
#include <string_view>

#include "engine/core/static.h"
#include "engine/scene/object.h"

namespace zentrail {

class Text;

/// The hub of the online races. It shows one of its four panels while online play is possible, and else the reason.
class ChampionshipScreen : public Component {
public:
    static constexpr std::string_view noInternetMessage = "To play championship please check your internet connection!";
    static constexpr std::string_view wrongAppVersionMessage = "Please update the game to play championship!";
    static constexpr std::string_view serverFailedMessage = "The game's own server could not start. The log says why.";

    /// Whether the server that the game runs for itself has given up; unset when the game uses another server.
    static inline Static<std::function<bool()>> ServerHasFailed;

    /// The hub that was shown last.
    static inline Ref<ChampionshipScreen> Instance;

    /// The number that the server's least version is compared with; -1 until it is read.
    static inline Static<int> AppVersion{-1};

    Ref<Object> panelParent;
    Ref<Object> mainPanel, careerPanel, lastManStandingPanel, timeTrialPanel;
    Ref<Object> errorMessage;
    Ref<Text> errorMessageText;
    Ref<Object> waitMessage;
    Ref<Object> activePanel;

    static void ParseAppVersion();

    void SwitchPanel(Ref<Object> panel);
    bool IsMainPanelActive() const { return activePanel == mainPanel; }

    /// Leaves the career and the installed mode for the main panel.
    void Back();

private:
    /// Spaces out the attempts at a request that keeps failing.
    class Retry {
    public:
        /// Ask every frame; after a yes the next one takes a pause from the end of that attempt.
        bool IsDue(bool is_running);

    private:
        double due_at_ = 0;
    };

    void OnEnable() override;
    void OnFrame() override { RunGate(); }

    void RunGate();
    void ShowOnly(const Ref<Object>& part) const;
    void ShowError(std::string_view message) const;
    void AwaitCredentials() const;
    void AwaitConfiguration();
    void AwaitLogin();
    void ShowPanelOfMode();

    Retry configuration_retry_;
    Retry login_retry_;
};

}  // namespace zentrail
