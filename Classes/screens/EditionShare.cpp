// The share texts of the two editions.
#include "Classes/screens/EditionShare.h"

#include "Classes/services/ListenerShare.h"
#include "Classes/shell/GameConfig.h"

namespace pellora {

EditionShare editionShare(int32_t itemType) {
    // In both branches the item type is also the index of the store page.
    if (itemType == 0) {
        return {GameConfig::shared().storePage(0), "#Varnik"};
    }
    if (itemType == 1) {
        return {GameConfig::shared().storePage(1), "#Pellora"};
    }
    // An unlisted type gives two empty strings rather than an error.
    return {};
}

void shareEdition(int32_t itemType) {
    // Building the texts sends nothing; the share goes out in the next statement.
    const EditionShare share = editionShare(itemType);
    ListenerShare::getInstance()->share(share.storePage, share.hashtag, "", "");
}

} // namespace pellora
