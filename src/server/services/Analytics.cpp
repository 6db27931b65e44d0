/// Analytics uploads, kept as they came. They need no login, so only the newest few megabytes are kept.
#include "protocol/Wire.h"
#include "protocol/bi.pb.h"
#include "server/services/Services.h"

namespace lorimel::server {
namespace {

constexpr std::int64_t kKeptBytes = std::int64_t{4} << 20;

void Store(Call& call, const proto::CSendEvents& request, proto::SSendEvents&)
{
    if (request.bi_events().empty())
        return;
    // A row's `reach` is how many bytes were ever uploaded, up to and including it.
    call.database.Run("INSERT INTO analytics SELECT coalesce(max(reach), 0) + length(?1), ?1 FROM analytics",
                      proto::Serialize(request));
    call.database.Run("DELETE FROM analytics WHERE reach <= ?", call.database.LastInsertedId() - kKeptBytes);
}

} // namespace

void ServeAnalytics(Api& api)
{
    api.CreateTables("CREATE TABLE IF NOT EXISTS analytics (reach INTEGER PRIMARY KEY, batch BLOB)");
    api.Serve(Store);
}

std::vector<std::string> StoredAnalytics(Call& call)
{
    std::vector<std::string> batches;
    for (Rows rows = call.database.Query("SELECT batch FROM analytics ORDER BY reach"); rows.Next();)
        batches.push_back(rows.Text(0));
    return batches;
}

} // namespace lorimel::server
