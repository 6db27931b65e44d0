/// The plain records that pass between providers and their users.
#pragma once

#include "ads/Constants.h"
#include "ads/SDKError.h"
#include "ads/plugins/AdsUnitDefine.h"
#include "ads/plugins/IServiceProvider.h"

#include <optional>
#include <span>
#include <vector>

namespace lorimel::PluginStructs {

struct PaymentInfo {
    std::string productId;
    std::string payload;
    std::string desc;
    std::string paymentId;
    int count = 0;
    int productType = 0;
    std::string purchaseReceipt;
    std::string purchaseSignature;
    std::string purchaseInfo;

    // Fields are described by name, so one that is added above has to be listed here as well.
    LORIMEL_DESCRIBE(PaymentInfo, void, productId, payload, desc, paymentId, count, productType, purchaseReceipt,
                     purchaseSignature, purchaseInfo)
};

struct DataStatPurchase : PaymentInfo {
    // Assigns the payment part alone, leaving `userId` and `revenue` as they were. Returns the
    // object itself, so that calls can be chained.
    DataStatPurchase& CopyPaymentInfo(const PaymentInfo& payment)
    {
        PaymentInfo::operator=(payment);
        return *this;
    }

    std::string userId;
    int revenue = 0;

    // Lists its own fields only; the payment's are reached through the base that is named here.
    LORIMEL_DESCRIBE(DataStatPurchase, PaymentInfo, userId, revenue)
};

struct DataStatLogin {
    std::string userId;

    LORIMEL_DESCRIBE(DataStatLogin, void, userId)
};

struct ProductInfo {
    /// A product is five texts: id, type, price, description and title.
    static std::optional<ProductInfo> Decode(std::span<const std::string> texts, std::size_t startIndex);
    // Decodes products one after another from `startIndex` until fewer than five texts remain.
    static std::vector<ProductInfo> DecodeMany(std::span<const std::string> texts, std::size_t startIndex);
    std::vector<std::string> Encode() const;

    std::string productId;
    std::string description;
    std::string title;
    // Not among the five texts, so it is empty after `Decode` and lost by `Encode`.
    std::string localePrice;
    // The default for a product made in code. `Decode` sets the type itself, to unknown if it
    // cannot be read.
    int productType = Constants::kProductTypeConsume;
    int price = 0;
};

struct PARAMLogin {
    std::vector<int> permissions;
    std::string context;
};

struct PARAMPay {
    std::string productId;
    std::string desc;
    std::string payload;
    int count = 0;
};

struct PARAMProductArray {
    std::vector<ProductInfo> infos;
};

struct PARAMErrorReport {
    std::string logFilePath;
    std::string reason;
    std::vector<std::string> stackTrace;
    std::string gameVersion;
    int urgentLevel = 0;
    std::string userId;
    std::string userContact;
    // 64 bits wide, because seconds since 1970 outgrow a signed 32-bit number in 2038.
    std::int64_t utcTimeInSeconds = 0;
    std::string description;
};

struct RETPluginArray {
    std::vector<PluginDefine> allPlugins;
};

struct RETAdsUnitArray {
    // Copying the array shares the records, so they remain the same adverts.
    std::vector<AdRecord> units;
};

struct MessageBase {
    // Resets the four fields of this base. Fields that a derived message adds keep their values.
    void Clear() { *this = {}; }

    /// One of the `kMessageType` constants.
    int msg = 0;
    std::string pluginId;
    std::string context;
    // Empty unless an error has been put in.
    std::optional<SDKError> error;
};

struct MSGPayment : MessageBase {
    PaymentInfo paymentInfo;
};

struct MSGPaymentArray : MessageBase {
    std::vector<PaymentInfo> paymentInfos;
};

struct MSGProductArray : MessageBase {
    std::vector<ProductInfo> productInfos;
};

struct AdsMessage : MessageBase {
    // Shares the record instead of copying it, because an advert is recognised by its object.
    AdRecord adsUnit;
};

// These three add no fields; the type alone tells them apart.
struct MSGAdsLoaded : AdsMessage {};
struct MSGAdsWatched : AdsMessage {};
struct MSGAdsPlayFinished : AdsMessage {};

struct MSGAdsAvailabilityChanged : AdsMessage {
    bool newAvailability = false;
};

struct MSGNetworkStatusChanged : MessageBase {
    // Starts as unknown, so a message that was not filled in does not pass for a real status.
    int newStatus = Constants::kNetworkStatusUnknown;
};

// Both lists hold entries of the same form; the list that an entry is in tells managed from
// native.
struct SDKJsonConfig {
    struct PluginJsonConfig {
        std::string id;
        std::string className;
        std::vector<int> services;
        std::string appId;
    };

    std::vector<PluginJsonConfig> managed;
    std::vector<PluginJsonConfig> native;
};

} // namespace lorimel::PluginStructs
