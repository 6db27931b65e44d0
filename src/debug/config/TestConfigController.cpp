/*
 * Lists the files of the test folder and edits the chosen one as a list of row texts. Opening a
 * file parses it and splits it into one indented text for each row; paging and jumping move an
 * index over that list, and each edit goes straight back into the text at the index. Nothing
 * reaches the disk until a save parses all the texts again and writes them as one array. The row
 * list and the index must change together, which is why both are set in SetRows.
 */
#include "debug/config/TestConfigController.h"

#include "debug/config/DebugConfigButtonItem.h"
#include "engine/assets/Resources.h"
#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/host/DataFolderEntries.h"
#include "engine/object/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/LabelBase.h"
#include "engine/ui/widgets/InputField.h"
#include "sdk/core/TableLoader.h"
#include "ui/feedback/ToastManager.h"

#include <set>

namespace lorimel {
namespace {

constexpr int kIndent = 2;

// Being a set, it gives the names in sorted order, whatever order the folder lists them in.
std::set<std::string> FileNames()
{
    std::set<std::string> names;
    // A folder that is missing or cannot be opened sets this code and gives an iterator already at
    // its end, so the list comes out empty and nothing is thrown.
    std::error_code countsAsEmpty;
    for (const auto& entry : std::filesystem::directory_iterator(TableLoader::TestConfigFolder(), countsAsEmpty)) {
        // A link round in a loop, or one that leads nowhere, is no table, and asking what it is must not throw.
        if (std::error_code none; entry.is_regular_file(none))
            names.insert(entry.path().filename().string());
    }
    return names;
}

// Turns the parser's exception into an empty result and a warning in the log, so that callers can
// carry on with text that is not JSON.
std::optional<Json> TryParse(std::string_view text)
{
    try {
        return ParseJson(text);
    } catch (const std::exception& error) {
        Log::Warning("{}", error.what());
        return std::nullopt;
    }
}

} // namespace

void TestConfigController::OnWindowOpen()
{
    // The exchange gives false on the first opening only, so opening the window again does not add
    // the handlers a second time.
    if (!std::exchange(bound_, true))
        BindControls();

    for (const Handle<SceneObject>& item : m_LeftContent->Children())
        Destroy(item);
    const Handle<SceneObject> source = Resources::Load<SceneObject>("Debug/ConfigItem");
    for (const std::string& name : FileNames()) {
        const auto item = Instantiate(source, m_LeftContent)->GetComponent<DebugConfigButtonItem>();
        item->SetData(name, [this](const std::string& chosen) { SetContent(chosen); });
    }

    // Cleared before SetRows, which shows this name as the open file.
    m_CurrentConfigName.clear();
    SetRows({});
}

void TestConfigController::BindControls()
{
    OnClick("Close", &TestConfigController::OnClose);
    OnClick("Save", &TestConfigController::OnSave);
    OnClick("Jump", &TestConfigController::OnJump);
    OnClick("Last", &TestConfigController::OnLast);
    OnClick("Next", &TestConfigController::OnNext);
    m_RightContentText->onValueChanged.Add(this, &TestConfigController::OnValueChanged);
}

void TestConfigController::SetContent(const std::string& configName)
{
    std::vector<std::string> rows;
    // No longer than a table may be, so that a file of gigabytes in its place is not read at all. What gives no rows is
    // left as it is, for the game's own reader to set aside.
    const std::optional<Json> table = TryParse(
        ReadFile(TableLoader::TestConfigFolder() / configName, DataFolderEntries::Named("TestConfig/*.json").largest)
            .value_or(""));
    if (table && table->is_array()) {
        for (const Json& row : *table)
            rows.push_back(ToText(row, kIndent));
    }
    m_CurrentConfigName = configName;
    SetRows(std::move(rows));
}

void TestConfigController::SetRows(std::vector<std::string> rows)
{
    m_CurrentJsonList = std::move(rows);
    m_CurrentIndex = 0;
    SetText("FileName", m_CurrentConfigName);
    m_Total->SetText(std::to_string(RowCount()));
    ShowContent();
}

void TestConfigController::ShowContent()
{
    const bool any = RowCount() > 0;
    m_RightContentText->SetText(any ? std::string{m_CurrentJsonList[m_CurrentIndex]} : "");
    m_Current->SetText(std::to_string(any ? m_CurrentIndex + 1 : 0));
    FitEditor();
}

void TestConfigController::FitEditor() const
{
    RectTransform& editor = RectTransform::Of(m_RightContentText->Owner());
    editor.SetSize({editor.Width(), m_RightContentText->PreferredHeight()});
}

void TestConfigController::OnValueChanged(const std::string& content)
{
    // With no rows there is no text at the index to replace, so what is typed then is kept
    // nowhere.
    if (RowCount() > 0)
        m_CurrentJsonList[m_CurrentIndex] = content;
    FitEditor();
}

void TestConfigController::OnSave()
{
    // A file that gave no rows may hold something else, which must not be written over.
    if (RowCount() == 0)
        return;

    // Every row is parsed before the file is touched, so one bad row leaves the whole file as it
    // was. The table holds the rows accepted so far: if the third fails, its size is 2 and the
    // message names row 3.
    Json table = Json::array();
    for (const std::string& text : m_CurrentJsonList) {
        std::optional<Json> row = TryParse(text);
        if (!row) {
            ToastManager::Instance().ShowMessage(fmt::format("Not saved: row {} is not JSON", table.size() + 1));
            return;
        }
        table.push_back(std::move(*row));
    }
    const std::filesystem::path file = TableLoader::TestConfigFolder() / m_CurrentConfigName;
    // The write is tried only when making the folders reports no error.
    const bool written = !DataFolderEntries::MakeFoldersFor(file) && WriteFile(file, ToText(table));
    ToastManager::Instance().ShowMessage((written ? "Saved " : "Cannot write ") + m_CurrentConfigName);
}

void TestConfigController::OnJump()
{
    // Rows are numbered from 1 for the reader. Text that is no number becomes 0 and is ignored
    // like any number out of range.
    const int number = ParseNumber<int>(m_IDInput->Text()).value_or(0);
    if (number < 1 || number > RowCount())
        return;
    m_CurrentIndex = number - 1;
    ShowContent();
}

void TestConfigController::Turn(int rows)
{
    if (RowCount() == 0)
        return;
    // Adding the count keeps the sum from going negative, so turning wraps at both ends. With 5
    // rows, going back from index 0 gives (0 - 1 + 5) % 5 = 4, and going on from 4 gives 10 % 5 =
    // 0.
    m_CurrentIndex = (m_CurrentIndex + rows + RowCount()) % RowCount();
    ShowContent();
}

} // namespace lorimel
