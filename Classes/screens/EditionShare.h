// What a share from the game says, by edition: the edition's store page as the text and its
// hashtag as the title. The settings popup and the end-of-game popup share the same.
#pragma once

#include <cstdint>
#include <string>

namespace pellora {

struct EditionShare {
    std::string storePage; // the text: the edition's store page from the configuration
    std::string hashtag;   // the title
};

// Item type 0: the egg edition's page and "#Varnik"; 1: the bubble edition's and "#Pellora";
// any other value: both empty.
EditionShare editionShare(int32_t itemType);

// Sends the edition's share through ListenerShare: text, title, and empty image and link.
void shareEdition(int32_t itemType);

} // namespace pellora
