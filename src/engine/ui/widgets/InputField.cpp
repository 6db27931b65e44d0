#include "engine/ui/widgets/InputField.h"

#include "engine/input/Input.h"
#include "engine/text/TextLayout.h"
#include "engine/text/Utf8.h"
#include "engine/time/Time.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/graphics/LabelBase.h"

namespace lorimel {

namespace {

constexpr double kBlinkSeconds = 1;

} // namespace

void InputField::SetText(std::string_view text)
{
    Replace(0, text_.size(), text);
}

float InputField::PreferredHeight() const
{
    return label_->PreferredHeight() + GetRectTransform().Height() - label_->GetRectTransform().Height();
}

void InputField::Focus()
{
    if (!IsUsable())
        return;
    EventSystem::Select(OwnerHandle());
    focused_ = true;
    MoveCaret(text_.size());
}

void InputField::Unfocus()
{
    if (!std::exchange(focused_, false))
        return;
    Show();
    onEndEdit.Raise(text_);
}

void InputField::OnPointerDown(const PointerEvent& event)
{
    Focus();
    if (focused_ && label_)
        MoveCaret(label_->OffsetNear(label_->GetRectTransform().ScreenToLocal(event.position, *event.camera)));
}

void InputField::OnCreate()
{
    Control::OnCreate();
    if (!label_)
        label_ = Owner().Find<LabelBase>("Text");
    if (!placeholder_)
        placeholder_ = Owner().Find("Placeholder");
    if (label_) {
        label_->SetWrap(multiLine_);
        label_->SetShrinkToFit(false);
    }
    Show();
}

void InputField::OnDisable()
{
    Control::OnDisable();
    focused_ = false;
    if (label_)
        label_->SetCaret(caret_, false);
}

void InputField::OnUpdate()
{
    if (!focused_)
        return;
    if (EventSystem::Selected() != OwnerHandle() || !IsUsable())
        return Unfocus();
    ReadKeys();
    Show();
}

void InputField::ReadKeys()
{
    if (!Input::TypedText().empty())
        Replace(caret_, caret_, Input::TypedText());
    if (Input::KeyDown(Key::Backspace))
        Replace(utf8::Previous(text_, caret_), caret_, "");
    if (Input::KeyDown(Key::Delete))
        Replace(caret_, utf8::Next(text_, caret_), "");
    if (Input::KeyDown(Key::Left))
        MoveCaret(utf8::Previous(text_, caret_));
    if (Input::KeyDown(Key::Right))
        MoveCaret(utf8::Next(text_, caret_));
    if (Input::KeyDown(Key::Up))
        MoveCaret(OffsetOnNearbyLine(1));
    if (Input::KeyDown(Key::Down))
        MoveCaret(OffsetOnNearbyLine(-1));
    if (Input::KeyDown(Key::Home))
        MoveCaret(0);
    if (Input::KeyDown(Key::End))
        MoveCaret(text_.size());
    if (Input::KeyDown(Key::Enter))
        multiLine_ ? Replace(caret_, caret_, "\n") : Unfocus();
}

void InputField::Replace(std::size_t from, std::size_t to, std::string_view typed)
{
    std::string added{typed};
    std::erase_if(added, [this](unsigned char byte) { return byte < ' ' && !(byte == '\n' && multiLine_); });
    std::string text = text_;
    text.erase(from, to - from);
    if (characterLimit_ > 0)
        added.resize(utf8::Prefix(added, characterLimit_ - utf8::Length(text)).size());
    text.insert(from, added);

    const bool changed = std::exchange(text_, text) != text;
    MoveCaret(from + added.size());
    if (changed)
        onValueChanged.Raise(text);
}

void InputField::MoveCaret(std::size_t offset)
{
    caret_ = std::min(offset, text_.size());
    caretMovedAt_ = Time::UnscaledNow();
    Show();
}

std::size_t InputField::OffsetOnNearbyLine(int linesUp) const
{
    if (!label_)
        return caret_;
    const TextLayout layout = label_->LayOut();
    const Rect caret = layout.CaretAt(caret_);
    return layout.OffsetNear(caret.Center() + Vec2{0, caret.height * linesUp});
}

void InputField::Show() const
{
    if (placeholder_)
        placeholder_->SetActive(text_.empty());
    if (label_) {
        const bool lit = std::fmod(Time::UnscaledNow() - caretMovedAt_, kBlinkSeconds) < kBlinkSeconds / 2;
        label_->SetText(text_);
        label_->SetCaret(caret_, focused_ && lit);
    }
}

} // namespace lorimel
