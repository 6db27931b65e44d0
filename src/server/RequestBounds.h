/// The one check of every value that a request carries, whatever its route: no text and no list past its bound, and
/// nothing kept that the server does not read.
#pragma once

#include "server/ServerLimits.h"

namespace google::protobuf {
class Message;
}

namespace lorimel::server {

/// Refuses the request, naming the first field at fault, when a text, byte string or list inside it (at any depth) is
/// longer than `limits` allow: an id or a fact that rows keep by `shortTextBytes`, any other text by `textBytes`.
/// Fields that the schema does not declare are dropped first: a handler that keeps a message as it came would
/// otherwise keep them too.
void Bound(google::protobuf::Message& request, const ServerLimits& limits);

} // namespace lorimel::server
