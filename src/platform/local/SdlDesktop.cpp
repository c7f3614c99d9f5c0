#include "platform/local/SdlDesktop.h"

#include <SDL.h>

namespace Platform {

bool SdlDesktop::CopyToClipboard(const std::string& text) {
    return SDL_SetClipboardText(text.c_str()) == 0;
}

bool SdlDesktop::OpenAddress(const std::string& address) {
    return SDL_OpenURL(address.c_str()) == 0;
}

void SdlDesktop::RequestAttention() {
    SDL_FlashWindow(&window, SDL_FLASH_UNTIL_FOCUSED);
}

} // namespace Platform
