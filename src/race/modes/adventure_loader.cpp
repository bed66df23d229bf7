/*
 * Plays the start sound and puts the loading screen up before it asks for the level scene.
 */
#include "race/modes/adventure_loader.h"

#include "engine/scene/scenes.h"
#include "foundation/popups/loading_gui_v1.h"
#include "foundation/sound/sound_manager.h"

namespace zentrail {

void AdventureLoader::StartGame(int levelBuildIndex) {
    SoundManager::Instance->car_start();
    loading_GUI_v1::load("", false);
    Scenes::Load(levelBuildIndex);
}

}  // namespace zentrail
