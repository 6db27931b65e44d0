#pragma once

#include "engine/object/Asset.h"
#include "ui/window/ChildBinder.h"

#include <string>

namespace lorimel {

class Sprite;
struct TableProofBox;

/// What the piggy bank's windows show alike.
namespace PiggyBankLook {

/// The windows' title: a plain text, not a text of the language tables.
inline constexpr char kTitle[] = "Piggy Bank";

/// "60% OFF" for a discount of "0.6".
std::string DiscountText(const TableProofBox& box);

/// Shows the box's price cut on the badge at `badge`, or hides the badge for a box sold at its full price.
void ShowDiscount(const ChildBinder& window, const std::string& badge, const TableProofBox& box);

/// A picture that a box row names.
AssetRef<Sprite> Picture(const std::string& name);

/// "120/1500", and the fill of a bar.
std::string Fill(int coins, int cap);

} // namespace PiggyBankLook
} // namespace lorimel
