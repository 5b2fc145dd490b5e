// The five static methods through which the host application serves its own banner and
// interstitial ads (engine::HostBridge): the class path they live on and their names and
// signatures. ()Z methods answer whether that ad is ready; ()V methods act.
#pragma once

namespace plugins {
namespace host_ads {

constexpr const char* kClassPath = "pellora/app/PelloraActivity";

constexpr const char* kIsBannerAvailable = "isFbBannerAvalible";
constexpr const char* kIsInterstitialAvailable = "isFbInterstitialAvalible";
constexpr const char* kShowBanner = "showFbBanner";
constexpr const char* kShowInterstitial = "showFbInterstitial";
constexpr const char* kHideBanner = "hideFbBanner";

constexpr const char* kBooleanSignature = "()Z";
constexpr const char* kVoidSignature = "()V";

} // namespace host_ads
} // namespace plugins
