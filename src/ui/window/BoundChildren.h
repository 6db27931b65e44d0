/// The children that a class reaches by path in a template, declared beside the code that binds them, so that the
/// content check can find each one in its template before a player meets a window that lacks it.
///
///     const BoundChildren GameWinPanelController::kBoundChildren{"GameWinPanel", {kCoinCount, kContinueButton}};
///
/// A window's list is declared when the window is registered; other classes declare theirs in their module's
/// registration.
#pragma once

#include <initializer_list>
#include <source_location>
#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

namespace lorimel {

class BoundChildren {
public:
    /// `templateName` is a template's path or short name. The paths start at its child `root`, "." for itself.
    BoundChildren(std::string_view templateName, std::string_view root, std::initializer_list<std::string_view> paths,
                  std::source_location where = std::source_location::current());
    BoundChildren(std::string_view templateName, std::initializer_list<std::string_view> paths,
                  std::source_location where = std::source_location::current())
        : BoundChildren(templateName, ".", paths, where)
    {
    }

    std::string_view TemplateName() const { return templateName_; }
    std::string_view Root() const { return root_; }
    std::span<const std::string_view> Paths() const { return paths_; }
    /// The source file that binds them, from the source folder, as "ui/window/UIRoot.cpp".
    std::string_view File() const { return file_; }

    /// Declaring one twice keeps one.
    static void Declare(const BoundChildren& children);
    static std::span<const BoundChildren* const> All();

private:
    std::string_view templateName_;
    std::string_view root_;
    std::vector<std::string_view> paths_;
    std::string_view file_;
};

/// For the classes that have a `kBoundChildren`; the others are passed over.
template <class... Classes>
void DeclareBoundChildren()
{
    const auto declare = []<class T>(std::type_identity<T>) {
        if constexpr (requires { T::kBoundChildren; })
            BoundChildren::Declare(T::kBoundChildren);
    };
    (declare(std::type_identity<Classes>{}), ...);
}

} // namespace lorimel
