#include "debug/inspector/hosts/InspectorRoots.h"

#include "debug/inspector/visualizers/EngineVisualizers.h"
#include "engine/object/Scene.h"
#include "engine/reflect/ClassRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/lighting/Lighting.h"
#include "engine/time/DateTime.h"
#include "engine/time/Time.h"
#include "framework/application/Main.h"
#include "gamedata/tables/LoadedTable.h"
#include "home/room/Room.h"
#include "home/room/RoomManager.h"
#include "sdk/core/storage/StorageManager.h"
#include "sdk/core/storage/records/StorageCatData.h"
#include "sdk/core/storage/records/StorageCommon.h"
#include "sdk/core/storage/records/StorageDeco.h"
#include "sdk/core/storage/records/StorageMain.h"

namespace lorimel::inspection {
namespace {

void AddRecord(StaticClass& save, StorageBase* record)
{
    // Values report their own changes, but a record that is replaced as a whole does not.
    if (record) {
        save.Add(record->Type().Name(), {&record->Type(), record->Address(), nullptr},
                 [](const InspectedValue&) { OnStorageChanged(SaveTiming::AtOnce); });
    }
}

StaticClass SaveMembers()
{
    const StorageManager& storage = StorageManager::Instance();
    StaticClass save;
    AddRecord(save, storage.GetStorage<StorageCommon>().Get());
    AddRecord(save, storage.GetStorage<StorageMain>().Get());
    AddRecord(save, storage.GetStorage<StorageDeco>().Get());
    AddRecord(save, storage.GetStorage<StorageCatData>().Get());
    return save;
}

StaticClass TableMembers()
{
    StaticClass tables;
    for (const auto& [name, table] : LoadedTable::All())
        tables.Add(name, InspectedValue::Opaque(table));
    return tables;
}

StaticClass TimeMembers()
{
    StaticClass time;
    time.AddProperty("scale", Time::Scale(), Time::SetScale);
    time.Add("now", InspectedValue::Opaque(DateTime::Now()));
    time.Add("sinceStart", InspectedValue::Opaque(TimeSpan::FromSeconds(Time::UnscaledNow())));
    return time;
}

StaticClass MainMembers()
{
    StaticClass main;
    const auto* state = Main::HasGame() ? Main::Game().Fsm().CurrentState() : nullptr;
    main.Add("State", state ? InspectedValue::CopyOf(PlainName(typeid(*state))) : InspectedValue{});
    main.Add("Scene", EngineObjectVisualizer::ByName(Scene::Roots()));
    main.Add("Save", InspectedValue::Opaque(SaveMembers()));
    main.Add("Tables", InspectedValue::Opaque(TableMembers()));
    main.Add("Time", InspectedValue::Opaque(TimeMembers()));
    return main;
}

StaticClass RoomMembers()
{
    StaticClass members;
    const Checked<Room> room = RoomManager::HasInstance() ? RoomManager::Instance().GetCurrentRoom() : nullptr;
    if (!room) {
        members.Add("room", {});
        return members;
    }

    std::map<int, int> styles;
    for (const auto& [id, node] : room->GetCurrentRoomNodes())
        styles[id] = node->CurrentItemIndex();
    members.Add("roomId", InspectedValue::CopyOf(room->GetId()));
    members.Add("camera", InspectedValue::CopyOf(room->GetCamera().As<Object>()));
    members.Add("nodeStyles", InspectedValue::CopyOf(std::move(styles)));
    return members;
}

StaticClass QualityMembers()
{
    StaticClass quality;
    quality.AddProperty("level", QualitySettings::Level(), QualitySettings::SetLevel);
    quality.AddProperty("vSyncCount", QualitySettings::VSyncCount(), QualitySettings::SetVSyncCount);
    quality.Add("antiAliasing", InspectedValue::CopyOf(QualitySettings::AntiAliasing()));
    quality.Add("shadows", InspectedValue::CopyOf(QualitySettings::Shadows()));
    return quality;
}

StaticClass LightmapMembers()
{
    Lighting& lighting = Lighting::Current();
    std::vector<AssetRef<Texture>> lightmaps;
    for (const LightmapData& lightmap : lighting.lightmaps)
        lightmaps.push_back(lightmap.color);

    StaticClass members;
    members.Add("lightmaps", InspectedValue::CopyOf(std::move(lightmaps)));
    members.Add("ambientIntensity", InspectedValue::Of(lighting.ambientIntensity));
    members.Add("ambientColor", InspectedValue::Of(lighting.ambientColor));
    members.Add("skyColor", InspectedValue::Of(lighting.skyColor));
    members.Add("horizonColor", InspectedValue::Of(lighting.horizonColor));
    members.Add("groundColor", InspectedValue::Of(lighting.groundColor));
    return members;
}

constexpr std::pair<std::string_view, StaticClass (*)()> kStaticClasses[] = {
    {"Main", MainMembers},
    {"RoomManager", RoomMembers},
    {"QualitySettings", QualityMembers},
    {"LightmapSettings", LightmapMembers},
    {"StorageManager", SaveMembers},
    {"TableManager", TableMembers},
    {"Time", TimeMembers},
};

InspectedValue InstancesOf(const RecordType& componentClass)
{
    std::vector<Handle<Object>> instances;
    for (const Handle<Component>& component : Scene::FindComponents<Component>(Search::IncludeInactive)) {
        if (component->Type() == &componentClass)
            instances.emplace_back(component);
    }
    return InspectedValue::CopyOf(std::move(instances));
}

} // namespace

StaticClass::Member FindInspectorRoot(const std::string& typeName)
{
    const std::string name = typeName.substr(typeName.find_last_of(".:") + 1);
    for (const auto& [className, listMembers] : kStaticClasses) {
        if (className == name)
            return {name, InspectedValue::Opaque(listMembers()), {}};
    }
    for (const StaticClass& group : {SaveMembers(), TableMembers()}) {
        const auto member = std::ranges::find(group.members, name, &StaticClass::Member::name);
        if (member != group.members.end())
            return *member;
    }
    const ComponentClass* componentClass = ClassRegistry::Find(name);
    return {name, componentClass ? InstancesOf(*componentClass->type) : InspectedValue{}, {}};
}

} // namespace lorimel::inspection
