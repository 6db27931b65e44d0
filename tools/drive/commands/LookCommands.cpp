/*
 * Looks at the running scene to check it, wait for it, picture it or print it. The checks hand
 * Insist a lambda that gives an empty text once satisfied and otherwise the reason it is not. They
 * search inside that lambda, so a repeated try sees the scene as it is by then. Pictures for a
 * contact sheet gather in one store that outlives the single command, until another command saves
 * them together.
 */
#include "drive/commands/Command.h"

#include "drive/ContactSheet.h"
#include "drive/ObjectSearch.h"
#include "drive/Probe.h"
#include "engine/object/Component.h"
#include "engine/render/Graphics.h"
#include "engine/render/Sprite.h"
#include "engine/ui/graphics/Image.h"

#include <fmt/format.h>

namespace lorimel::drive {
namespace {

constexpr float kLongWaitSeconds = 120;

std::string UnlessPresent(const std::string& path)
{
    return FindObjects(path).empty() ? WhyAbsent(path) : "";
}

/// Its own text, or else those of the active objects inside it.
void CollectTexts(const SceneObject& object, std::vector<std::string>& texts)
{
    // An object's own text ends the descent, even when it is empty, so labels beneath it are not
    // collected.
    if (const std::optional<std::string> text = TextOf(object)) {
        texts.push_back(*text);
        return;
    }
    for (const SceneObject* child : object.ChildView()) {
        if (child->ActiveSelf())
            CollectTexts(*child, texts);
    }
}

std::string UnlessReading(const std::string& path, const std::string& wanted)
{
    std::vector<std::string> texts;
    for (const Handle<SceneObject>& object : FindObjects(path))
        CollectTexts(*object, texts);
    const auto fits = [&](const std::string& text) {
        // With "~Level 1" a label reading "Level 12" fits; with "Level 1" it does not. A lone "~"
        // fits any text.
        return wanted.starts_with('~') ? text.find(wanted.substr(1)) != std::string::npos : text == wanted;
    };
    // One fitting text among all the matches is enough; when no text was collected, nothing fits,
    // not even "~".
    if (std::ranges::any_of(texts, fits))
        return "";
    // Asked only after no text fits, so that a missing object is reported as absent rather than as
    // reading nothing.
    const std::string absence = UnlessPresent(path);
    return absence.empty() ? fmt::format("it reads \"{}\"", fmt::join(texts, "\", \"")) : absence;
}

void Expect(Driver& driver, const Arguments& arguments)
{
    const std::string& path = arguments.Text(0);
    // TEXT takes all the words after the first, so PATH has to be a single argument here, unlike
    // in the commands that read their path with Rest(0).
    driver.Insist([&] { return arguments.Has(1) ? UnlessReading(path, arguments.Rest(1)) : UnlessPresent(path); });
}

void ExpectSprite(Driver& driver, const Arguments& arguments)
{
    driver.Insist([&]() -> std::string {
        const std::vector<Handle<SceneObject>> found = FindObjects(arguments.Text(0));
        if (found.empty())
            return WhyAbsent(arguments.Text(0));
        // Only the first match is judged, even if the path fits several objects.
        const AssetRef<Sprite> sprite = found.front()->Require<Image>(".")->GetSprite();
        const std::string name = sprite ? sprite->Name() : "nothing";
        return name == arguments.Text(1) ? "" : "it shows " + name;
    });
}

void ExpectNo(Driver& driver, const Arguments& arguments)
{
    driver.Insist([&] {
        const std::vector<Handle<SceneObject>> found = FindObjects(arguments.Rest(0));
        return found.empty() ? "" : found.front()->Path() + " is there";
    });
}

void WaitFor(Driver& driver, const Arguments& arguments)
{
    driver.Insist([&] { return UnlessPresent(arguments.Rest(0)); }, kLongWaitSeconds);
}

void Shot(Driver& driver, const Arguments& arguments)
{
    // Once any other word is refused, the mere presence of a second argument means grey.
    if (arguments.Has(1) && arguments.Text(1) != "grey")
        throw Failure("a picture is in colour, or grey");
    driver.Shot(arguments.Text(0), arguments.Has(1));
}

ContactSheet& KeptPictures()
{
    // Being static, the sheet is made at the first use and carries the pictures from one command
    // to the next.
    static ContactSheet sheet;
    return sheet;
}

void KeepPicture(Driver&, const Arguments& arguments)
{
    Rect area{0, 0, 1, 1};
    if (arguments.Has(0)) {
        // The fourth edge stands for all of them, so one to three edges fail. The order is left,
        // bottom, right, top: "0 0.5 1 1" keeps the upper half of the screen.
        if (!arguments.Has(3))
            throw Failure("give all four edges, or none");
        area =
            Rect::FromCorners({arguments.Number(0), arguments.Number(1)}, {arguments.Number(2), arguments.Number(3)});
    }
    KeptPictures().Add(*Graphics::CaptureScreen(), area);
}

void ContactSheetShot(Driver& driver, const Arguments& arguments)
{
    const int columns = arguments.Integer(1);
    // Checked before TakePicture is called, so a wrong count leaves the kept pictures as they
    // were.
    if (columns < 1)
        throw Failure("a sheet has at least one column");
    driver.SavePicture(arguments.Text(0), *KeptPictures().TakePicture(columns));
}

void Dump(Driver&, const Arguments&)
{
    ForEachObject(Search::Active, [](SceneObject& object) {
        const std::optional<std::string> text = TextOf(object);
        if (IsControl(object)) {
            // An empty objection marks the control as "tap"; otherwise the line starts blank and
            // ends with the reason. A control with a text of its own gets a second line below.
            const std::string objection = AimAt(object).objection;
            fmt::print("{}  {}  {}\n", objection.empty() ? "tap " : "    ", object.Path(), objection);
        }
        if (text && !text->empty())
            fmt::print("text  {}  \"{}\"\n", object.Path(), *text);
    });
}

void PrintTree(const SceneObject& object, int depth)
{
    std::string components;
    for (const Component* component : object.ComponentView())
        components += " " + PlainName(typeid(*component));
    // The empty first text is padded to twice the depth, so an object at depth 3 is indented by
    // six spaces.
    fmt::print("{:{}}{}{}  :{}\n", "", 2 * depth, object.Name(), object.ActiveSelf() ? "" : " (off)", components);
    for (const SceneObject* child : object.ChildView())
        PrintTree(*child, depth + 1);
}

void Tree(Driver&, const Arguments& arguments)
{
    for (const Handle<SceneObject>& object :
         FindObjects(arguments.Has(0) ? arguments.Rest(0) : "*", Search::IncludeInactive)) {
        // Without a path only objects that have no parent start a tree, since the others are
        // printed beneath theirs. With a path each match starts one, so a match inside another
        // match is printed twice.
        if (arguments.Has(0) || !object->Parent())
            PrintTree(*object, 0);
    }
}

} // namespace

std::vector<Command> LookCommands()
{
    return {
        {"expect PATH [TEXT...]", "it is active, and it or a label in it reads TEXT; \"~TEXT\" need only occur",
         Expect},
        {"expect-sprite PATH NAME", "its image shows that sprite", ExpectSprite},
        {"expect-no PATH...", "nothing active has that path", ExpectNo},
        {"wait-for PATH...", "like expect, with two minutes of patience", WaitFor},
        {"shot NAME [grey]", "saves the screen as NAME.png, in greyscale if asked", Shot},
        {"contact-add [LEFT] [BOTTOM] [RIGHT] [TOP]",
         "keeps a small copy of the screen, or of the part between these fractions of it, for a contact sheet",
         KeepPicture},
        {"contact-sheet NAME COLUMNS", "saves the kept copies side by side as NAME.png, and forgets them",
         ContactSheetShot},
        {"dump", "prints what can be read and tapped", Dump},
        {"tree [PATH...]", "prints objects with their components and children", Tree},
    };
}

} // namespace lorimel::drive
