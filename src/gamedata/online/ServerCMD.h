/// The requests of the mail box, and the hint that explains a server's error.
#pragma once

#include <string>

namespace lorimel {

namespace ServerCMD {

/// The reply goes to `EmailSubSystem`; after an error it keeps the mail that it had.
void GetEmailList();
void ClaimEmailAward(const std::string& emailId);
void ShowServerError(int error);

} // namespace ServerCMD

} // namespace lorimel
