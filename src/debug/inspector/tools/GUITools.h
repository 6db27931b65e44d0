#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace lorimel::inspection {

/// Undoes a setting or ends a group as its block is left, also by an exception.
class [[nodiscard]] GUIScope {
public:
    explicit GUIScope(std::function<void()> release) : release_(std::move(release)) {}
    ~GUIScope() { release_(); }
    GUIScope(const GUIScope&) = delete;
    GUIScope& operator=(const GUIScope&) = delete;

private:
    std::function<void()> release_;
};

/// The inspector's only way to draw.
class GUITools {
public:
    /// Each control takes a row, unless it is inside a horizontal scope. A field gives its value back as it came until
    /// Enter is pressed in it, so that the digits of 120 do not each reach the game.
    class IGUITools {
    public:
        virtual ~IGUITools() = default;

        /// Gives the state after a click. A width of 0 fits the text.
        virtual bool Foldout(bool foldout, const std::string& content, int width) = 0;
        virtual bool Button(const std::string& label) = 0;
        virtual bool Toggle(const std::string& label, bool value) = 0;

        /// In the column of labels; the second text follows it.
        virtual void LabelField(const std::string& label, const std::string& label2 = {}) = 0;
        /// A remark beside a foldout.
        virtual void Summary(const std::string& text) = 0;

        /// An empty label takes no room.
        virtual std::string TextField(const std::string& label, const std::string& text) = 0;
        /// Answers to every keystroke.
        virtual std::string SearchField(const std::string& label, const std::string& text) = 0;

        /// A text that is no number of the kind gives 0.
        virtual int IntField(const std::string& label, int value) = 0;
        virtual std::int64_t LongField(const std::string& label, std::int64_t value) = 0;
        virtual float FloatField(const std::string& label, float value) = 0;
        virtual double DoubleField(const std::string& label, double value) = 0;

        virtual void SetLabelWidth(int labelWidth) = 0;
        virtual int GetIndentLevel() const = 0;
        virtual GUIScope Indent() = 0;
        virtual GUIScope HorizontalScope() = 0;
        /// Fills the rest of the window, and remembers how far it is scrolled.
        virtual GUIScope Scroll() = 0;
        /// The controls inside belong to the node at `path`, which tells them from others and names them for scripts.
        virtual GUIScope Node(const std::string& path) = 0;
    };

    class GameGUITools;

    /// A `GameGUITools` unless another was set.
    static IGUITools& Tools();
    /// Null brings the game's own back.
    static void SetTools(IGUITools* tools) { tools_ = tools; }

private:
    static inline IGUITools* tools_ = nullptr;
};

} // namespace lorimel::inspection
