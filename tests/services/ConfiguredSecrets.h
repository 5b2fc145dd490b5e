// The configured values that must never show in a log, a report or a service call, as the text
// they would show as there. Header-only: the services, plug-in and launch tests all use it.
#pragma once

#include "Classes/shell/GameConfig.h"

#include <cstdio>
#include <string>
#include <vector>

namespace pellora_test {

// Both editions' credentials (an empty text for an edition without them) and store and rating
// pages, the developer page, and the ad, leaderboard and analytics ids of one edition's services.
inline std::vector<std::string> configuredSecrets(const pellora::GameConfig& config,
                                                  int serviceEdition) {
    std::vector<std::string> secrets;
    for (const int edition : {0, 1}) {
        const auto credentials = config.credentials(edition);
        secrets.push_back(credentials ? credentials->appToken : std::string());
        secrets.push_back(credentials ? credentials->appKey : std::string());
        secrets.push_back(config.storePage(edition));
        secrets.push_back(config.ratingPage(edition));
    }
    secrets.push_back(config.developerPage());
    const plugins::ServiceConfig services = config.serviceConfig(serviceEdition);
    for (const auto& ids : {services.adIds, services.leaderboardIds}) {
        for (const auto& [name, id] : ids) {
            secrets.push_back(id);
        }
    }
    secrets.push_back(services.analyticsTrackingId);
    return secrets;
}

// The texture key's parts, eight lower-case hex digits each; none without a key.
inline std::vector<std::string> textureKeyTexts(const pellora::GameConfig& config) {
    std::vector<std::string> texts;
    if (!config.textureKey()) {
        return texts;
    }
    for (const uint32_t part : *config.textureKey()) {
        char hex[9];
        std::snprintf(hex, sizeof hex, "%08x", part);
        texts.push_back(hex);
    }
    return texts;
}

} // namespace pellora_test
