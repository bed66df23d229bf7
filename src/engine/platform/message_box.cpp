/*
 * Hands both texts to SDL's own error box, without a parent window, and ignores the result.
 */
#include "engine/platform/message_box.h"

#include <SDL.h>

namespace zentrail {

void ShowErrorBox(const std::string& title, const std::string& message) {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr);
}

}  // namespace zentrail
