#pragma once

#include "sdk/core/Manager.h"

#include <string>
#include <string_view>

namespace lorimel {

/// The cipher of the save and of other private preferences: AES-256 in CBC mode under the settings' key and IV.
/// The IV is fixed, so equal texts give equal bytes.
class RijndaelManager final : public Manager<RijndaelManager> {
public:
    static constexpr std::string_view kFullTypeName = "QuorvinSDK.RijndaelManager";

    /// Empty input throws `std::invalid_argument`.
    std::string EncryptStringToBytes(std::string_view plainText) const;
    /// Empty input throws `std::invalid_argument`, damaged input `CipherError`.
    std::string DecryptStringFromBytes(std::string_view cipherText) const;

    const std::string& RijndaelKey() const { return rijndaelKey_; }
    void SetRijndaelKey(std::string key) { rijndaelKey_ = std::move(key); }
    const std::string& RijndaelIV() const { return rijndaelIV_; }
    void SetRijndaelIV(std::string iv) { rijndaelIV_ = std::move(iv); }

private:
    void OnCreate() override;

    std::string rijndaelKey_;
    std::string rijndaelIV_;
};

} // namespace lorimel
