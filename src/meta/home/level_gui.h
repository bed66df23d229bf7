#pragma once

#include "engine/core/static.h"
#include "foundation/popups/popup_core.h"
#include "meta/home/level_progress.h"

namespace zentrail {

class Text;
class progress_bar;

/// The experience popup: it runs its bar from what it showed last to the present, then offers the level-up coins.
class level_GUI : public popup_core {
public:
    static inline Ref<level_GUI> Instance;

    /// Set by a race's result, so that the popup leads on to the garage.
    static inline Static<bool> routedFromGameOver;

    /// Below 0 until the first popup of a run.
    static inline Static<int> lastShownXP{-1};
    static inline Static<int> lastShownLevel{-1};
    static inline Static<float> lastShownProgress{-1};

    Ref<Object> mainPanel, coinField, collect_btn, next_btn, close_btn;
    Ref<Text> level_txt, need_txt, amount_bonus_txt;
    Ref<progress_bar> exp_progress_bar;
    bool isShowingProgress = false;

    static void load();
    static void loadSilent();
    static void close_static();

    /// Shows the remembered values, with no buttons.
    void init_popup();
    void Hide() { mainPanel->SetActive(false); }
    void Show() { mainPanel->SetActive(true); }

    /// Collects the level-up coins.
    void ClaimBars();

    /// Returns to where the last race was chosen.
    static void Home();
    static void Garage();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;

    Sequence ShowProgress(LevelProgress shown, LevelProgress target);
    void Display(LevelProgress progress);

    /// Keeps the body hidden while a gift is being presented.
    void GiveWayToGifts();
};

}  // namespace zentrail
