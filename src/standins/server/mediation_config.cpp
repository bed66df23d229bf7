/*
 * Returns one fixed JSON text from a raw string literal, so each call gives the same bytes, and
 * the line breaks and indentation between the delimiters reach the caller as they stand.
 */
#include "standins/server/mediation_config.h"

namespace zentrail::server {

std::string MediationConfig() {
    return R"({
  "version": "1",
  "chartboost": {"app_id": "house", "app_signature": "house"},
  "applovin": {"app_bundle_id_or_package_name": "zentrail", "sdk_key": "house"},
  "admob": {
    "interstitial_ad_unit_id": "house-interstitial",
    "rewarded_video_ad_unit_id": "house-rewarded",
    "smart_banner": "house-banner"
  },
  "vungle": {"app_id": "", "interstitial_placement_id": "", "rewarded_placement_id": ""},
  "interstitial_timer": 600,
  "interstitial": ["admob", "applovin", "chartboost"],
  "rewarded": ["admob", "applovin", "chartboost"],
  "app_version": 1
})";
}

}  // namespace zentrail::server
