#pragma once

namespace lorimel {

/// What doing a task does to the room: the column `Type` of the task table.
enum class TaskType {
    unlock_node = 1, ///< Offers the styles of a node.
    start_anim,
    fin_submission, ///< A group whose `Type_value` lists its steps, each a task of its own.
    get_chip,
    merge_chip,
    new_day, ///< Closes the day.
    new_room,
    specal_node, ///< Places a node's default item.
    tear_down,   ///< Clears a node.
    clear_room,
    only_one, ///< As `specal_node`.
    lit_on,
};

} // namespace lorimel
