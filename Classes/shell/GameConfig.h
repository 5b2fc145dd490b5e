// The game's configuration file, config/pellora.json in the resource root (the build copies it
// from assets/config/): the texture key, the service layer's credentials per edition, the
// store, rating and developer pages, and the services' ids and desktop switches. This is its
// one reader.
//
// None of these values is ever logged, shown or reported: a missing file, or an entry that is
// missing or not of its form, gets one line naming the key and the form expected, and counts
// as absent (no texture key, no credentials so the service layer stays uninitialised, empty
// pages and ids, no ad simulations, the other simulations on).
//
// Forms: "textureKey" four texts of 8 hex digits (parts 0 to 3); "plugins.egg" and
// "plugins.bubble" objects with "appToken" (32 hex digits) and "appKey" (16 hex digits);
// "storePages", "ratingPages" objects with "egg" and "bubble" web addresses (http or https);
// "developerPage" a web address; "ads" ids for "banner", "interstitial", "video";
// "leaderboards" ids for "Level", "HighLevel", "Endless"; "analytics.trackingId" an id;
// "local" the desktop simulations: "adSimulations" "on" or "off" (whether the ad switches that
// follow apply at all; off, as committed, shows no ad and grants rewards at once), "admob"
// {"banner", "interstitial"}, "host" {"banner", "interstitial"}, "adcolony" {"video"}, "games",
// "social", "share", "review", each "on", "off" or "fail", and "videoSeconds" a whole number of
// seconds from 1 to 600.
#pragma once

#include "plugins/interfaces/ServiceConfig.h"

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace pellora {

struct PluginCredentials {
    std::string appToken; // 32 hex digits
    std::string appKey;   // 16 hex digits
};

class GameConfig {
public:
    // Below the resource root.
    static constexpr const char* kFileName = "config/pellora.json";

    // The configuration of this run, read from the resource root on first use.
    static const GameConfig& shared();
    // Forgets it, so the next shared() reads the file again (a new run, tests).
    static void resetProcessState();

    // Reads kFileName below engine::FileUtils' resource root.
    static GameConfig fromResourceRoot();
    // Reads a configuration text; source names it in log lines.
    static GameConfig fromText(const std::string& text, const std::string& source);

    // The texture key's parts 0 to 3, when all four are present and well formed.
    const std::optional<std::array<uint32_t, 4>>& textureKey() const { return _textureKey; }
    // The edition's pair: item type 0 the egg edition's, any other the bubble edition's.
    std::optional<PluginCredentials> credentials(int32_t itemType) const;
    // The edition's pages (item types as for credentials); empty when absent.
    std::string storePage(int32_t itemType) const;
    std::string ratingPage(int32_t itemType) const;
    const std::string& developerPage() const { return _developerPage; }
    // What the plug-ins are made with, for the edition.
    plugins::ServiceConfig serviceConfig(int32_t itemType) const;

    // "egg" for item type 0, "bubble" for any other.
    static const char* editionName(int32_t itemType);

private:
    std::optional<std::array<uint32_t, 4>> _textureKey;
    std::map<std::string, PluginCredentials> _credentials; // by edition name
    std::map<std::string, std::string> _storePages;        // by edition name
    std::map<std::string, std::string> _ratingPages;       // by edition name
    std::string _developerPage;
    plugins::ServiceConfig _services; // pages left empty; filled per edition
};

} // namespace pellora
