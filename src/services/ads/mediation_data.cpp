/*
 * Turns the mediation server's JSON text into a plain record, with defaults for absent parts.
 */
#include "services/ads/mediation_data.h"

#include "engine/storage/json.h"

namespace zentrail {

MediationData MediationData::Parse(std::string_view json) {
    const Json body = Json::Parse(json, "the mediation configuration");
    body.RequireObject();
    // The section is tested before it is indexed, so a missing section acts like a missing key:
    // without "vungle", all three of its strings get the default.
    const auto text = [&body](const char* section, const char* key) {
        return body.Has(section) ? body[section].String(key, "") : "";
    };
    const auto names = [&body](const char* key) {
        return body.Has(key) ? body[key].Map([](const Json& name) { return name.String(); })
                             : std::vector<std::string>();
    };
    // The inner braces are filled by position, so their order must match the members of each
    // struct. Swapping two strings would still compile, but would put an id into the wrong field.
    return {.version = body.String("version", ""),
            .chartboost = {text("chartboost", "app_id"), text("chartboost", "app_signature")},
            .applovin = {text("applovin", "app_bundle_id_or_package_name"), text("applovin", "sdk_key")},
            .admob = {text("admob", "interstitial_ad_unit_id"), text("admob", "rewarded_video_ad_unit_id"),
                      text("admob", "smart_banner")},
            .vungle = {text("vungle", "app_id"), text("vungle", "interstitial_placement_id"),
                       text("vungle", "rewarded_placement_id")},
            .interstitial_timer = body.Int("interstitial_timer", 0),
            .interstitial = names("interstitial"),
            .rewarded = names("rewarded"),
            .app_version = body.Int("app_version", 0)};
}

}  // namespace zentrail
