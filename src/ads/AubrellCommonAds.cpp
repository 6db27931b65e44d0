// The operations of the family facade that concern adverts.
#include "ads/AubrellAdConfig.h"
#include "ads/mediation/AdConfig.h"
#include "analytics/BIManager.h"
#include "engine/core/Json.h"
#include "gamedata/constants/AubrellCommonConst.h"
#include "gamedata/family/AubrellCommon.h"
#include "protocol/Enums.h"
#include "protocol/others.pb.h"
#include "sdk/core/DebugUtil.h"
#include "sdk/online/api/APIManager.h"

namespace lorimel {
namespace {

/// Reported like any failure in a reply, though the rest of the reply still counts.
void Ignore(std::string_view what, const std::exception& error)
{
    // Logs locally for whoever runs the game, then sends the exception to analytics as well.
    DebugUtil::LogError("The server's {} is ignored: {}", what, error.what());
    BIManager::Instance().SendException(error);
}

/// An entry that cannot be read is reported and skipped; the others still apply.
void ApplyServerEntries(const Json& config)
{
    // Handles one entry of the configuration. A missing key is no error and leaves the current
    // values in force. The try block sits inside, so a malformed interstitial entry does not keep
    // the rewarded video entry after it from being applied.
    const auto apply = [&](const char* key, auto update) {
        if (!config.contains(key))
            return;
        try {
            update(config[key]);
        } catch (const std::exception& error) {
            Ignore(fmt::format("\"{}\"", key), error);
        }
    };
    AubrellAdConfig& limits = AubrellAdConfig::Instance();
    apply(AubrellCommonConst::AD_INTERSTITIAL_KEY, [&](const Json& entry) { limits.UpdateInterstitialConfig(entry); });
    apply(AubrellCommonConst::AD_REWARD_VIDEO_KEY, [&](const Json& entry) { limits.UpdateRewardConfig(entry); });
    // The weights are parsed before UpdateAdConfig is entered, so an entry that fails to parse
    // never reaches the current weights.
    apply(AdConfig::AD_GLOBAL_KEY,
          [](const Json& entry) { AdConfig::Instance().UpdateAdConfig(AdConfig::ParseWeights(entry)); });
    apply(AdConfig::AD_INTERSIT_GLOBAL,
          [](const Json& entry) { AdConfig::Instance().UpdateInterstitialConfig(AdConfig::ParseWeights(entry)); });
}

} // namespace

void AubrellCommon::UpdateAdConfigs(std::function<void()> callback)
{
    // Holds its own copy of the callback, because the reply may arrive after UpdateAdConfigs has
    // returned.
    const auto onReply = [callback](const proto::SGetConfig& reply) {
        try {
            ApplyServerEntries(ParseJson(reply.config().json()));
        } catch (const std::exception& error) {
            // Reached when the text as a whole is no valid JSON, as failures of single entries are
            // caught further in.
            Ignore("configuration", error);
        }
        // Runs whether or not the configuration could be used, so the caller can go on either way.
        // It stands outside the try block, so an exception from the callback is not reported as a
        // bad configuration.
        if (callback)
            callback();
    };
    // A failed request changes no limits: it is logged and the caller goes on with the values
    // already in force.
    const auto onError = [callback](ErrorCode code, const std::string& message, const proto::SGetConfig*) {
        DebugUtil::Log("CGetConfig Error {} {}", DisplayName(code), message);
        if (callback)
            callback();
    };
    APIManager::Instance().Send(proto::CGetConfig{}, onReply, onError);
}

} // namespace lorimel
