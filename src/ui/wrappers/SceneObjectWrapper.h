#pragma once

#include "engine/object/SceneObject.h"

namespace lorimel {

enum class Space { World, Self };

/// A scene object that may be gone: then reading gives a neutral value, and writing does nothing.
class SceneObjectWrapper {
public:
    /// No object is logged as an error.
    explicit SceneObjectWrapper(Handle<SceneObject> object);
    virtual ~SceneObjectWrapper() = default;

    const Handle<SceneObject>& GetSceneObject() const { return object_; }
    ObjectId GetInstanceID() const { return object_ ? object_.Id() : 0; }
    std::string Name() const { return Read().Name(); }
    void SetName(std::string name);

    /// Its name, directly followed by its parent's.
    std::string GetNameMark() const;

    bool IsActive() const { return object_ && object_->ActiveSelf(); }
    bool GetActive() const { return IsActive(); }
    void SetActive(bool active);

    int GetLayer() const { return Read().Layer(); }
    void SetLayer(int layer);

    Vec3 GetPosition(Space space) const;
    void SetPosition(Vec3 position, Space space);
    Quat GetRotation(Space space) const;
    void SetRotation(Quat rotation, Space space);
    Vec3 GetEulerAngles(Space space) const { return ToEuler(GetRotation(space)); }
    void SetEulerAngles(Vec3 degrees, Space space) { SetRotation(FromEuler(degrees), space); }

    /// Looks along a direction in the world, or along its level part. A zero vector changes nothing.
    void SetRotation(Vec3 dir, Vec3 up);
    void SetRotationH(Vec3 dir) { SetRotation({dir.x, 0, dir.z}, kUp); }

    /// The turn about the world's vertical axis, in degrees.
    float GetAngleH() const;
    void SetAngleH(float angle) { SetEulerAngles({0, angle, 0}, Space::World); }

    Vec3 GetRight() const { return object_ ? object_->Right() : kZero; }
    Vec3 GetUp() const { return object_ ? object_->Up() : kZero; }
    Vec3 GetForward() const { return object_ ? object_->Forward() : kZero; }

    /// Only scales above 0 are taken.
    Vec3 GetScale(Space space) const;
    void SetScale(Vec3 scale, Space space);
    void SetScale(float scale) { SetScale(Vec3{scale}, Space::Self); }

    Mat4 GetLocalToWorldMatrix() const { return Read().LocalToWorld(); }
    Mat4 GetWorldToLocalMatrix() const { return Read().WorldToLocal(); }

    /// These four need the object.
    Vec3 TransformPoint(Vec3 point) const { return object_->TransformPoint(point); }
    Vec3 TransformVector(Vec3 vector) const { return object_->TransformVector(vector); }
    Vec3 InverseTransformPoint(Vec3 point) const { return object_->InverseTransformPoint(point); }
    Vec3 InverseTransformVector(Vec3 vector) const { return object_->InverseTransformVector(vector); }

    Handle<SceneObject> GetParent() const { return Read().Parent(); }
    int GetChildCount() const { return Read().ChildCount(); }

    /// Unless it stays where it is, it goes to the parent's origin, unturned and at its own scale.
    void SetParent(const Handle<SceneObject>& parent, bool worldPositionStays);
    void SetParent(const SceneObjectWrapper& parent, bool worldPositionStays);

    void AttachChild(const Handle<SceneObject>& child, Vec3 position = kZero, Quat rotation = kNoRotation,
                     Vec3 scale = kOne);
    void AttachChild(SceneObjectWrapper& child, Vec3 position = kZero, Quat rotation = kNoRotation, Vec3 scale = kOne);

    /// To the root of the scene, where it stands.
    void DetachChild(const Handle<SceneObject>& child);
    void DetachChild(const SceneObjectWrapper& child) { DetachChild(child.object_); }

private:
    /// The object, or a blank one in its place.
    const SceneObject& Read() const;

    Handle<SceneObject> object_;
};

} // namespace lorimel
