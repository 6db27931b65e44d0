#pragma once

#include "sdk/core/storage/StorageBase.h"

namespace lorimel {

/// An earlier piggy bank, kept as part of the save format.
struct StorageActivity final : StorageRecord<StorageActivity> {
    Saved<std::string> piggy_activity_id;
    Saved<int> piggy_type;
    Saved<int> piggy_saving_count;
    Saved<int> piggy_shop_id;
    Saved<bool> piggy_has_show_guide;
    Saved<bool> piggy_first_popup;
    Saved<std::string> piggy_config;

    LORIMEL_DESCRIBE(StorageActivity, void, piggy_activity_id, piggy_type, piggy_saving_count, piggy_shop_id,
                     piggy_has_show_guide, piggy_first_popup, piggy_config)
};

} // namespace lorimel
