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

    // Whether the desktop simulates ad networks at all. Off (the default, what a player runs):
    // the desktop has no ad network, so no banner or interstitial is ever ready and a rewarded
    // offer is granted at once, without a video. On (tests, a developer): the ad switches below
    // apply and a reward takes the simulated video.
    bool adSimulations = false;
    // Desktop simulations, keyed "admob.banner", "admob.interstitial", "host.banner",
    // "host.interstitial", "adcolony.video", "games", "social", "share", "review". A key
    // not present is on; the ad keys ("admob.", "host.", "adcolony.") count as off while
    // adSimulations is off.
    std::map<std::string, SimulationSwitch> simulations;
    // How long the simulated rewarded video runs before it counts as watched (seconds).
    int videoSeconds = 5;

    SimulationSwitch simulation(const std::string& key) const {
        if (!adSimulations && isAdKey(key)) {
            return SimulationSwitch::Off;
        }
        const auto found = simulations.find(key);
        return found == simulations.end() ? SimulationSwitch::On : found->second;
    }

    static bool isAdKey(const std::string& key) {
        for (const char* network : {"admob.", "host.", "adcolony."}) {
            if (key.rfind(network, 0) == 0) {
                return true;
            }
        }
        return false;
    }
};

} // namespace plugins
