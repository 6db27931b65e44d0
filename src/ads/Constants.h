#pragma once

/// The plug-in layer's vocabulary.
namespace lorimel::Constants {

// TODO(Constants): the other groups.
inline constexpr int kErrorSuccess = 0;
inline constexpr int kErrorNotInitialize = 9;

inline constexpr int kUserPermissionLoginToken = 1;
inline constexpr int kUserPermissionBasicInfo = 2;
inline constexpr int kUserPermissionPublish = 3;
inline constexpr int kUserPermissionFriendList = 4;

} // namespace lorimel::Constants
