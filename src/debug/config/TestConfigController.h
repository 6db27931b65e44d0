#pragma once

#include "ui/window/UIView.h"

namespace lorimel {

class InputField;
class LabelBase;

/// Edits the files of the test folder, one row at a time. Edits are dropped unless they are saved before another file
/// is opened or the editor is closed.
class TestConfigController final : public UIView {
    LORIMEL_DESCRIBE(TestConfigController, Component, m_LeftContent, m_RightContentText, m_Total, m_Current, m_IDInput)

public:
    /// Lists the files anew, with none of them open.
    void OnWindowOpen();

    /// Opens a file on its first row. One that is no JSON array shows as having no rows.
    void SetContent(const std::string& configName);

private:
    void BindControls();
    void SetRows(std::vector<std::string> rows);
    void ShowContent();
    void FitEditor() const;
    int RowCount() const { return static_cast<int>(m_CurrentJsonList.size()); }

    void OnValueChanged(const std::string& content);
    void OnSave();
    void OnJump();
    void OnNext() { Turn(1); }
    void OnLast() { Turn(-1); }
    void OnClose() { Owner().SetActive(false); }
    void Turn(int rows);

    Handle<SceneObject> m_LeftContent;
    Handle<InputField> m_RightContentText;
    Handle<LabelBase> m_Total;
    Handle<LabelBase> m_Current;
    Handle<InputField> m_IDInput;

    std::string m_CurrentConfigName;
    /// Each row as indented JSON.
    std::vector<std::string> m_CurrentJsonList;
    int m_CurrentIndex = 0;
    bool bound_ = false;
};

} // namespace lorimel
