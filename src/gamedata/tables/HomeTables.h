/// Rows of the tables of chapters, rooms and their furniture.
#pragma once

#include "gamedata/tables/TableBase.h"

#include <string>
#include <vector>

namespace lorimel {

/// A chapter of the home.
struct TableChapter : TableBase {
    std::string Chapter_Name;
    std::string Chapter_PicRes;
    std::vector<int> Rooms; ///< In playing order.
    std::string Chapter_Reward;
    std::string Room_Des;

    LORIMEL_DESCRIBE(TableChapter, TableBase, Chapter_Name, Chapter_PicRes, Rooms, Chapter_Reward, Room_Des)
};

/// A room to restore.
struct TableRoom : TableBase {
    int RoomRes_id = 0; ///< Numbers the room's art folders.
    std::string Room_Name;
    std::string Room_PicRes;
    std::string Photo_light;
    std::string Room_Mod_Res;
    std::string Room_Camera1; ///< Position and rotation for screens of aspect class 0.
    std::string Room_Camera2; ///< The same for all other screens.
    /// 0: sky light of the intensity below; 1: one flat colour; else sky light of intensity 1.
    int Env_LightingSource = 0;
    std::string Intensity_Multiplier; ///< A number for kind 0, RRGGBB for kind 1.
    std::string Room_ActType;
    int First_Enter_Dialog = 0; ///< The story line of the first visit.
    std::string Clear_Room_Obj; ///< The model of the room before it is cleaned; may be empty.

    LORIMEL_DESCRIBE(TableRoom, TableBase, RoomRes_id, Room_Name, Room_PicRes, Photo_light, Room_Mod_Res, Room_Camera1,
                     Room_Camera2, Env_LightingSource, Intensity_Multiplier, Room_ActType, First_Enter_Dialog,
                     Clear_Room_Obj)
};

/// A designers' list of dirty rooms, which the game does not read.
struct TableRoom_Clean : TableBase {
    std::string Clear_Room_Obj;

    LORIMEL_DESCRIBE(TableRoom_Clean, TableBase, Clear_Room_Obj)
};

/// A kind of furniture.
struct TableRoom_ItemType : TableBase {
    std::string Item_Attribute;
    std::string Item_TypeName;
    std::string Item_RoomRes; ///< Its icon; the drag icon adds "_drag".
    std::string beizhu;
    std::string beizhu3;

    LORIMEL_DESCRIBE(TableRoom_ItemType, TableBase, Item_Attribute, Item_TypeName, Item_RoomRes, beizhu, beizhu3)
};

/// A place in a room that can be decorated.
struct TableRoom_Node : TableBase {
    int Nod_Room_ID = 0;
    std::string Nod_Name;      ///< The bone that the item hangs on.
    int Nod_Type_ItemType = 0; ///< A `TableRoom_ItemType`.
    std::string Node_Item_beizhu;
    int Nod_After_ID = 0; ///< The node whose item carries this node's bone; 0 or less for none.
    int Nod_Effect = 0;   ///< The node whose item this node's item keeps clear of.
    std::string beizhu;
    std::string Node_Item_4;
    std::string Node_Item_5;
    std::string Node_Item_6;
    std::vector<std::string> Nod_Item_Res2D; ///< A picture for each style.
    std::vector<std::string> Nod_Item_Res3D; ///< A model for each style.
    std::string ItemEffect_Res;
    int Item_InstallType = 0;
    /// 2 changes the material of `RoomMat_Res`; anything else places a model.
    int Items_ResType = 0;
    std::string RoomMat_Res;

    LORIMEL_DESCRIBE(TableRoom_Node, TableBase, Nod_Room_ID, Nod_Name, Nod_Type_ItemType, Node_Item_beizhu,
                     Nod_After_ID, Nod_Effect, beizhu, Node_Item_4, Node_Item_5, Node_Item_6, Nod_Item_Res2D,
                     Nod_Item_Res3D, ItemEffect_Res, Item_InstallType, Items_ResType, RoomMat_Res)
};

/// A level of player experience; ids run from 1 to the number of rows.
struct TableUser_Level : TableBase {
    int SumExp = 0; ///< The total experience that the level needs.
    std::string LevelReward;
    std::string beizhu;

    LORIMEL_DESCRIBE(TableUser_Level, TableBase, SumExp, LevelReward, beizhu)
};

} // namespace lorimel
