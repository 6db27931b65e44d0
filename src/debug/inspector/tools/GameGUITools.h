/*
 * Declares the ImGui tools and the layout state they keep between calls. The indent, the row flags
 * and the path are changed by scopes, which put them back at their end; the label width stays
 * until it is set again.
 */
#pragma once

#include "debug/inspector/tools/GUITools.h"

namespace lorimel::inspection {

/// The tool set that draws with Dear ImGui.
class GUITools::GameGUITools final : public GUITools::IGUITools {
public:
    // A width of 0 fits the foldout to its text.
    bool Foldout(bool foldout, const std::string& content, int width) override;
    bool Button(const std::string& label) override;
    bool Toggle(const std::string& label, bool value) override;
    void LabelField(const std::string& label, const std::string& label2) override;
    void Summary(const std::string& text) override;
    std::string TextField(const std::string& label, const std::string& text) override;
    std::string SearchField(const std::string& label, const std::string& text) override;

    int IntField(const std::string& label, int value) override;
    std::int64_t LongField(const std::string& label, std::int64_t value) override;
    float FloatField(const std::string& label, float value) override;
    double DoubleField(const std::string& label, double value) override;

    void SetLabelWidth(int labelWidth) override { labelWidth_ = labelWidth; }
    int GetIndentLevel() const override { return indentLevel_; }
    GUIScope Indent() override;
    GUIScope HorizontalScope() override;
    GUIScope Scroll() override;
    GUIScope Node(const std::string& path) override;

private:
    // Defined in the source file, so it can only be instantiated there, as the four number fields
    // do.
    template <class Number>
    Number PrimitiveField(const std::string& label, Number value);
    std::string InputText(const std::string& label, const std::string& text, int flags);

    /// Goes on in the row that is being filled, or indents a new one.
    void PlaceNextControl();
    void LayoutIndentedLabel(const std::string& label);

    // The path of the innermost Node. A nested Node replaces it and does not append to it.
    std::string path_;
    int labelWidth_ = 0;
    int indentLevel_ = 0;
    // True while a HorizontalScope is open.
    bool inRow_ = false;
    // True once the open row holds a control, which is when the next one must stay on its line.
    bool rowStarted_ = false;
};

} // namespace lorimel::inspection
