#include "bench/Benchmark.h"
#include "protocol/Fwd.h"
#include "protocol/mail.pb.h"
#include "sdk/online/api/ReplyValues.h"

#include <fmt/format.h>

namespace lorimel::bench {
namespace {

/// The most that a reply may hold for the checker to walk: a thousand mails, each with a thousand texts by locale.
proto::SListMail NestedMailbox()
{
    proto::SListMail mailbox;
    for (int mail = 0; mail < 1000; ++mail) {
        proto::Mail& entry = *mailbox.add_mails();
        entry.set_mail_id(std::to_string(mail));
        for (int locale = 0; locale < 1000; ++locale)
            (*entry.mutable_locale_mail_infos())[fmt::format("l{}", locale)].set_title("Hello");
    }
    return mailbox;
}

/// A flat list of as many mails as one reply may hold, most of which are cut.
proto::SListMail LongMailbox()
{
    proto::SListMail mailbox;
    for (int mail = 0; mail < 300'000; ++mail)
        mailbox.add_mails()->set_mail_id(std::to_string(mail));
    return mailbox;
}

/// Beside the time that reading the same reply from its bytes takes.
void Measure(std::string_view name, const proto::SListMail& hostile)
{
    const std::string bytes = hostile.SerializeAsString();
    proto::SListMail read;
    Report(fmt::format("reply_read_{}_ms", name), Percentile(TimeEach(5, [&] { read.ParseFromString(bytes); }), 50));
    std::vector<proto::SListMail> copies(5, hostile);
    std::size_t next = 0;
    const std::vector<double> samples = TimeEach(5, [&] { ReplyValues::Bound(copies[next++]); });
    Report(fmt::format("reply_values_{}_ms", name), Percentile(samples, 50));
}

} // namespace

void MeasureHostileReplies()
{
    Measure("nested", NestedMailbox());
    Measure("long", LongMailbox());
}

} // namespace lorimel::bench
