#pragma once

#include "engine/object/Scene.h"
#include "match/board/SceneAssistant.h"
#include "match/board/content/ILiveContent.h"

namespace lorimel {

/// Finds the match's templates by name and kind, and makes live copies of them. What is missing comes back empty.
class Content final : public SceneAssistant<Content> {
public:
    /// The kinds up to Animation have a folder each; for the others the name is the whole path.
    enum class ContentType {
        Feature,
        Bonus,
        TargetCounter,
        Mix,
        Goal,
        Booster,
        CollectionEffect,
        Effects,
        Main,
        UIComponent,
        CommonItem,
        Animation,
        Material,
        ParticalTexture,
        PublicTexture,
        UnDefine,
    };

    static std::string GetAssetPath(std::string_view name, ContentType type);
    static Handle<SceneObject> GetTemplate(std::string_view name, ContentType type);
    /// A new instance, which is not registered.
    static Handle<SceneObject> GetSceneObject(std::string_view name, ContentType type);

    template <class T>
    static Handle<T> GetTemplate(std::string_view name, ContentType type)
    {
        return ComponentOf<T>(GetTemplate(name, type));
    }

    template <class T>
    static std::vector<Handle<T>> GetTemplateList(const std::vector<std::string>& names, ContentType type)
    {
        std::vector<Handle<T>> found;
        for (const std::string& name : names) {
            if (Handle<T> component = GetTemplate<T>(name, type))
                found.push_back(std::move(component));
        }
        return found;
    }

    template <class T>
    static Handle<T> GetObjectComponent(std::string_view name, ContentType type)
    {
        return ComponentOf<T>(GetSceneObject(name, type));
    }

    /// The template of a piece class, which with two exceptions is named after it.
    template <class T>
    static std::string GetTemplateName()
    {
        return TemplateNameOf(typeid(T));
    }

    /// A registered, initialised copy under the template's name. Throws when the template is no T.
    template <class T>
    static Handle<T> Emit(std::string_view name, ContentType type = ContentType::Feature)
    {
        const Handle<SceneObject> source = GetTemplate(name, type);
        return source ? Emit(source->GetComponent<T>()) : Handle<T>{};
    }

    /// The same from a template's component, or from a live one.
    template <class T>
    static Handle<T> Emit(const Handle<T>& reference)
    {
        return EmitCopy(reference.template As<ILiveContent>()).template As<T>();
    }

private:
    template <class T>
    static Handle<T> ComponentOf(const Handle<SceneObject>& object)
    {
        return object ? object->GetComponent<T>() : Handle<T>{};
    }

    static std::string TemplateNameOf(const std::type_info& pieceClass);
    static Handle<ILiveContent> EmitCopy(const Handle<ILiveContent>& reference);
};

using ContentType = Content::ContentType;

} // namespace lorimel
