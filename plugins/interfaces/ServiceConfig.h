// What the service plug-ins are configured with: the networks' ids behind the game's
// placement, zone and board names, the analytics tracking id, the pages the review and games
// services open, and the desktop simulations' switches. Plain data, filled from the game's
// configuration file; none of it is ever logged or shown.
#pragma once

#include <map>
#include <string>

namespace plugins {

// How a desktop simulation behaves: on (ready and working), off (never ready, and for the
// host ads not even registered), fail (reports ready, then fails when asked to show).
enum class SimulationSwitch { On, Off, Fail };

struct ServiceConfig {
    // The ad networks' unit ids for the placements "banner" and "interstitial" and the video
    // network's id for the zone "video"; empty when not configured.
    std::map<std::string, std::string> adIds;
    // The games service's board ids for the game's boards "Level", "HighLevel", "Endless".
    std::map<std::string, std::string> leaderboardIds;
    std::string analyticsTrackingId;
    // The edition's rating page (opened by the review service) and store page.
    std::string ratingPage;
    std::string storePage;

    // Desktop simulations, keyed "admob.banner", "admob.interstitial", "host.banner",
    // "host.interstitial", "adcolony.video", "games", "social", "share", "review". A key
    // not present is on.
    std::map<std::string, SimulationSwitch> simulations;
    // How long the simulated rewarded video runs before it counts as watched (seconds).
    int videoSeconds = 5;

    SimulationSwitch simulation(const std::string& key) const {
        const auto found = simulations.find(key);
        return found == simulations.end() ? SimulationSwitch::On : found->second;
    }
};

} // namespace plugins
