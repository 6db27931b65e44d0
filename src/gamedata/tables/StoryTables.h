/// Rows of the tables of the story and its tasks.
#pragma once

#include "gamedata/tables/TableBase.h"

#include <string>
#include <vector>

namespace lorimel {

/// A line of the story.
struct TableStory : TableBase {
    int next_id = 0;     ///< An invalid id ends the story.
    int story_type = 0;  ///< 2 is a movie; anything else a line of dialogue.
    int role_id = 0;     ///< The speaker, a `TableStory_Role`.
    std::string look_id; ///< The portrait, or the movie's name.
    int position = 0;    ///< 1 puts the speaker on the left.
    bool skip = false;
    std::string bgImage;
    std::string en;
    std::string desc;
    std::string look_id_new;

    LORIMEL_DESCRIBE(TableStory, TableBase, next_id, story_type, role_id, look_id, position, skip, bgImage, en, desc,
                     look_id_new)
};

/// A character of the story.
struct TableStory_Role : TableBase {
    std::string beizhu1;
    std::string role_name;

    LORIMEL_DESCRIBE(TableStory_Role, TableBase, beizhu1, role_name)
};

/// A decoration task.
struct TableGlobal_Task : TableBase {
    int Group_id = 0;         ///< A `TableGlobal_Task_Day`.
    std::vector<int> Rear_id; ///< The tasks that this one opens.
    int Type = 0;
    int Room_id = 0;
    std::string Typebeizhu;
    std::vector<int> Type_value; ///< The first entry is the node to decorate.
    std::string Title;
    std::string PicRes;
    int FrontStory_id = 0; ///< The story line before the task.
    int RearStory_id = 0;  ///< The story line after it.
    int Star = 0;          ///< Its price.
    int Open_window = 0;   ///< 1 opens the task window unasked.
    std::string Beizhu;

    LORIMEL_DESCRIBE(TableGlobal_Task, TableBase, Group_id, Rear_id, Type, Room_id, Typebeizhu, Type_value, Title,
                     PicRes, FrontStory_id, RearStory_id, Star, Open_window, Beizhu)
};

/// The tasks of one day.
struct TableGlobal_Task_Day : TableBase {
    int RearGroup_id = 0; ///< The day that follows.
    int First_id = 0;     ///< The day's first task.
    int Day = 0;
    std::string Reward;
    int taskCount = 0;

    LORIMEL_DESCRIBE(TableGlobal_Task_Day, TableBase, RearGroup_id, First_id, Day, Reward, taskCount)
};

} // namespace lorimel
