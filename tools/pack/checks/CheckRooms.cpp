/*
 * Checks that the chapter, room and node tables agree with each other and with the packed assets.
 * RoomChecker loads rooms and nodes up front, then goes through chapters, rooms and nodes in turn.
 * Table checks go through Require, which reports a failure and hands the result back, so a caller
 * can stop before it relies on a missing row. Where a node names an object inside a template, the
 * template is read into a Model and searched there.
 */
#include "engine/assets/PictureFormats.h"
#include "engine/assets/TemplateAsset.h"
#include "engine/core/Strings.h"
#include "gamedata/constants/ConfigKeys.h"
#include "gamedata/tables/HomeTables.h"
#include "home/room/Room.h"
#include "home/room/nodes/RoomNodeCreator.h"
#include "home/room/nodes/RoomTemplateUtils.h"
#include "pack/Content.h"
#include "pack/checks/Checks.h"

namespace lorimel::pack {
namespace {

namespace Folder = ColorGlobalStringConfigKey;

constexpr char kMapAtlas[] = "LevelSelectionWorld/LevelSelectionWorld";

/// The objects of a model, parents before children.
class Model {
public:
    struct Bone {
        std::string name;
        bool takesTaps;
        bool hasMesh;
    };

    // Flattens the whole tree once, so the questions below are plain searches through a list.
    explicit Model(const PackedAsset& asset) : name_(asset.id.path) { Collect(Json::parse(asset.bytes), ""); }

    const std::string& Name() const { return name_; }
    bool TakesTaps() const { return std::ranges::any_of(bones_, &Bone::takesTaps); }

    /// Null unless there is exactly one of that name.
    const Bone* Only(const std::string& name) const
    {
        const bool unique = std::ranges::count(bones_, name, &Bone::name) == 1;
        return unique ? &*std::ranges::find(bones_, name, &Bone::name) : nullptr;
    }

private:
    // An object without a layer takes that of its nearest ancestor with one, so a collider below
    // an object on the item layer takes taps without naming the layer itself.
    void Collect(const Json& node, const std::string& parentLayer)
    {
        const std::string layer = node.value("layer", parentLayer);
        bones_.push_back({node.value("name", ""),
                          node.contains("BoxCollider") && layer == RoomTemplateUtils::kItemLayer,
                          node.contains("MeshRenderer")});
        for (const Json& child : node.value("children", Json::array()))
            Collect(child, layer);
    }

    std::string name_;
    std::vector<Bone> bones_;
};

/// A table row, and where to report what is wrong with it.
template <class Fields>
struct Row : Fields {
    std::string source;
};

class RoomChecker {
public:
    explicit RoomChecker(Content& content)
        : content_(content), rooms_(Read<TableRoom>("room")), nodes_(Read<TableRoom_Node>("room_node"))
    {
    }

    // Chapters come in order of their ids, because Read returns a sorted map; the check that room
    // ids rise relies on it.
    void Run()
    {
        for (const auto& [id, chapter] : Read<TableChapter>("chapter"))
            CheckChapter(chapter);
        for (const auto& [id, room] : rooms_) {
            // Rooms without a positive RoomRes_id are not checked themselves, yet chapters and
            // nodes may still refer to them.
            if (room.RoomRes_id > 0)
                CheckRoom(room);
        }
        for (const auto& [id, node] : nodes_)
            CheckNode(node);
    }

private:
    template <class Fields>
    std::map<int, Row<Fields>> Read(const std::string& table) const
    {
        std::map<int, Row<Fields>> rows;
        for (const TableRow& source : content_.tables[table]) {
            Fields fields;
            ReadJson(fields, source.fields);
            // Of several rows with one id, only the first is kept and checked here.
            rows.emplace(fields.id, Row<Fields>{fields, source.source});
        }
        return rows;
    }

    // Reports under "id/column", such as "12/Rooms", and returns the condition unchanged.
    bool Require(bool holds, const auto& row, const char* column, const std::string& complaint) const
    {
        if (!holds)
            content_.problems.Report(row.source, fmt::format("{}/{}", row.id, column), complaint);
        return holds;
    }

    bool RequireAsset(const auto& row, const char* column, const std::string& kind, const std::string& path) const
    {
        return Require(content_.Has(kind, path), row, column, fmt::format("there is no {} {}", kind, path));
    }

    // With the setting "Rooms/{0}/Items", id 7 and the name "sofa" this gives
    // "Rooms/7/Items/sofa". Without such a setting the bare name is the path.
    std::string PathIn(const char* folderKey, int id, const std::string& name) const
    {
        for (const TableRow& setting : content_.tables["global_config_string"]) {
            if (setting.fields.value("key", "") == folderKey)
                return ReplaceAll(setting.fields.value("value", ""), "{0}", std::to_string(id)) + "/" + name;
        }
        return name;
    }

    /// Those that exist; the others are reported with their own rows.
    std::vector<Model> Models(const char* folderKey, int roomId, const std::vector<std::string>& names) const
    {
        std::vector<Model> models;
        for (const std::string& name : names) {
            // Skipping a missing template keeps the look inside it from adding a second complaint
            // about the same gap.
            if (const std::string path = PathIn(folderKey, roomId, name); content_.Has(kTemplateKind, path))
                models.emplace_back(*content_.Find(kTemplateKind, path));
        }
        return models;
    }

    void CheckChapter(const Row<TableChapter>& chapter)
    {
        RequireAsset(chapter, "Chapter_PicRes", kSpriteKind, fmt::format("{}/{}", kMapAtlas, chapter.Chapter_PicRes));
        RequireAsset(chapter, "Chapter_PicRes", kTemplateKind,
                     PathIn(Folder::chapter_prefab_path, chapter.id, chapter.Chapter_PicRes));
        for (const int roomId : chapter.Rooms) {
            // The exchange stores this id and compares it with the one before: for 3, 5, 4 the
            // complaint comes at 4, and the next id is measured against 4. The last id carries
            // over from chapter to chapter.
            Require(std::exchange(lastRoomId_, roomId) < roomId, chapter, "Rooms", "room ids must rise in play order");
            // A missing room has no row to look into, and at() below would throw.
            if (!Require(rooms_.contains(roomId), chapter, "Rooms", fmt::format("there is no room {}", roomId)))
                continue;
            const Row<TableRoom>& room = rooms_.at(roomId);
            RequireAsset(room, "Room_PicRes", kSpriteKind, fmt::format("{}/{}", kMapAtlas, room.Room_PicRes));
            RequireAsset(room, "Room_PicRes", kSpriteKind,
                         PathIn(Folder::chapter_2d_img_path, chapter.id, room.Room_PicRes));
        }
    }

    void CheckRoom(const Row<TableRoom>& room) const
    {
        Require(room.RoomRes_id == room.id, room, "RoomRes_id", "must equal the id");
        RequireAsset(room, "Room_Mod_Res", kTemplateKind, PathIn(Folder::room_path, room.id, room.Room_Mod_Res));
        // An empty name means that the room has no such object.
        if (!room.Clear_Room_Obj.empty())
            RequireAsset(room, "Clear_Room_Obj", kTemplateKind,
                         PathIn(Folder::room_path, room.id, room.Clear_Room_Obj));
        RequireAsset(room, "id", "controller",
                     PathIn(Folder::room_animator_path, room.id, Room::RoomAnimControllerName));
        // Only the number of parts is checked, not what they contain: "0,3,-5;30,0,0;60" has the
        // three.
        for (const std::string& camera : {room.Room_Camera1, room.Room_Camera2})
            Require(Split(camera, ';').size() == 3, room, "Room_Camera", "write position;angles;field of view");
    }

    void CheckNode(const Row<TableRoom_Node>& node) const
    {
        const int roomId = node.Nod_Room_ID;
        // An id of 0 or less refers to nothing and passes; any other must be a node of the same
        // room.
        const auto isInRoom = [&](int id) {
            return id <= 0 || (nodes_.contains(id) && nodes_.at(id).Nod_Room_ID == roomId);
        };
        Require(isInRoom(node.Nod_Effect), node, "Nod_Effect", "the room has no such node");
        // The rest looks up the room and the earlier node with at(), which throws for an unknown
        // id. If the room is missing, the second check is not made.
        if (!Require(rooms_.contains(roomId), node, "Nod_Room_ID", "there is no such room") ||
            !Require(isInRoom(node.Nod_After_ID), node, "Nod_After_ID", "the room has no such node"))
            return;

        // Icons and styles belong together by number: three styles need three icons.
        Require(!node.Nod_Item_Res3D.empty() && node.Nod_Item_Res2D.size() == node.Nod_Item_Res3D.size(), node,
                "Nod_Item_Res2D", "there must be styles, and an icon for each");
        for (const std::string& icon : node.Nod_Item_Res2D)
            RequireAsset(node, "Nod_Item_Res2D", kSpriteKind, PathIn(Folder::item_icon_path, roomId, icon));

        // A node that follows a piece of furniture sits on that furniture. One that follows a
        // change of material, or nothing, sits on the room itself.
        const bool onItem =
            node.Nod_After_ID > 0 && !RoomNodeCreator::IsChangeMaterialNode(nodes_.at(node.Nod_After_ID));
        // The earlier node may have several styles, and each is a carrier, since the object named
        // by Nod_Name must be there whichever style is in place.
        const std::vector<Model> carriers =
            onItem ? Models(Folder::item_path, roomId, nodes_.at(node.Nod_After_ID).Nod_Item_Res3D)
                   : Models(Folder::room_path, roomId, {rooms_.at(roomId).Room_Mod_Res});
        for (const Model& carrier : carriers)
            RequireBone(node, "Nod_Name", carrier, node.Nod_Name);

        if (RoomNodeCreator::IsChangeMaterialNode(node))
            CheckSurface(node, carriers);
        else
            CheckFurniture(node);
    }

    // Fails both when the object is missing and when the name occurs more than once, as Only
    // returns null for either.
    void RequireBone(const Row<TableRoom_Node>& node, const char* column, const Model& model,
                     const std::string& bone) const
    {
        Require(model.Only(bone), node, column,
                fmt::format("{} needs exactly one object named {}", model.Name(), bone));
    }

    // For this kind of node a style is a list of materials separated by semicolons, and each must
    // be packed.
    void CheckSurface(const Row<TableRoom_Node>& node, const std::vector<Model>& carriers) const
    {
        for (const std::string& style : node.Nod_Item_Res3D) {
            for (const std::string& material : Split(style, ';'))
                RequireAsset(node, "Nod_Item_Res3D", "material", PathIn(Folder::item_path, node.Nod_Room_ID, material));
        }
        for (const Model& room : carriers) {
            // The mesh must have a unique name in the carrier; an object of that name without a
            // mesh is refused too.
            const Model::Bone* surface = room.Only(node.RoomMat_Res);
            Require(surface && surface->hasMesh, node, "RoomMat_Res", room.Name() + " has no such mesh");
        }
    }

    void CheckFurniture(const Row<TableRoom_Node>& node) const
    {
        for (const std::string& style : node.Nod_Item_Res3D)
            RequireAsset(node, "Nod_Item_Res3D", kTemplateKind, PathIn(Folder::item_path, node.Nod_Room_ID, style));
        // Every style that exists must take taps somewhere in its tree, and must have the effect's
        // object if the node names one.
        for (const Model& item : Models(Folder::item_path, node.Nod_Room_ID, node.Nod_Item_Res3D)) {
            Require(item.TakesTaps(), node, "Nod_Item_Res3D", item.Name() + " has no box collider on the layer Item");
            if (!node.ItemEffect_Res.empty())
                RequireBone(node, "ItemEffect_Res", item, node.ItemEffect_Res);
        }
    }

    // Must stay the first member: members are initialised in this order, and Read uses it to fill
    // the two maps.
    Content& content_;
    std::map<int, Row<TableRoom>> rooms_;
    std::map<int, Row<TableRoom_Node>> nodes_;
    // Starting at 0 means that the first room id must be positive.
    int lastRoomId_ = 0;
};

} // namespace

void CheckRooms(Content& content)
{
    RoomChecker{content}.Run();
}

} // namespace lorimel::pack
